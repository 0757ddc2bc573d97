#pragma once

#include "player/BoosterType.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// Presents a booster that the player has just unlocked, and flies in the three of it, which its opener has paid,
/// however it is closed.
class UIBoosterUnlockedWindow : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIBoosterUnlockedWindow>& type);

    Ref<UIBoosterUnlockedWindow> SetData(BoosterType kind);
    /// Only the kitchen boosters have one.
    Asset<engine::Sprite> GetSprite(BoosterType kind) const;
    void OnContinueButtonClick();
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;

private:
    void FlyGift();

    BoosterType boosterType{};
    bool giftToFly = false;
    Ref<engine::Text> boosterName, boosterDesc;
    Ref<engine::Image> boosterImage;
    std::vector<Asset<engine::Sprite>> boosterSprites;
    Ref<SceneObject> m_booster;
};
