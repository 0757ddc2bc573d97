#pragma once

#include "player/popups/UIPackRewardPopup.h"
#include "ui/UiFwd.h"

class GiftNode;
class UISharingFacebookButton;

/// The picture of a finished chapter, with its gift and a way to share it.
class UIChapterCompletedRewardPopup : public UIPackRewardPopup {
public:
    static void Describe(TypeBuilder<UIChapterCompletedRewardPopup>& type);

    std::string PackName() const override { return chapter + "Reward"; }
    /// Follows each share, whatever its result.
    void SwitchButtonsPanel();

private:
    void ShowGifts() override;
    void GrantGifts() override;

    Ref<engine::Text> cost;
    Ref<engine::Image> contentImage;
    Ref<SceneObject> buttonsBlock, shareButtonsBlock;
    Ref<UISharingFacebookButton> shareButton;
    Asset<GiftNode> gift;
    bool isSharing = false;
};
