#pragma once

#include "player/SoftCurrencyType.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class UICurrencyItem;
class UISharingFacebookButton;

/// Announces an animal area that has joined the journal, with its photo and a reward that is credited when the popup
/// closes, and offers to share the news.
class UIAreaRewardPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "AreaRewardPopup";

    static void Describe(TypeBuilder<UIAreaRewardPopup>& type);

    /// Call it before each opening.
    void SetData(const std::string& areaID, int value, SoftCurrencyType type);
    /// Credits the reward on the first close after `SetData`, and tells the opener.
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    /// The back key closes as the button does.
    void TryCloseWindowByEscapeButton() override;
    /// Follows each share, whatever its result.
    void SwitchButtonsPanel(bool result);

    int RewardValue() const { return rewardValue; }

private:
    Ref<engine::Image> areaImage;
    Ref<engine::Text> titleTextElement;
    Ref<engine::Text> textElements;
    Ref<engine::Text> buttonTextElement;
    Ref<UICurrencyItem> currencyItem;
    Ref<SceneObject> buttonsBlock;
    Ref<SceneObject> shareButtonsBlock;
    Ref<UISharingFacebookButton> shareButton;
    std::string areaId;
    int rewardValue = 0;
    SoftCurrencyType currencyType = SoftCurrencyType::Coins;
    bool isSharing = false;
};
