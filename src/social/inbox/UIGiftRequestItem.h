#pragma once

#include "social/inbox/UIRequestItem.h"

class TextStyleLocalizedFontAsset;

/// A row of the lives inbox that shows a gift: an attachment of the game's own mails, a friend's invitation reward,
/// or a gift of a pack that the game queued.
class UIGiftRequestItem : public UIRequestItem {
public:
    static void Describe(TypeBuilder<UIGiftRequestItem>& type);

    void OnButtonClick() override;

    float Isize = 2.5f;
    Ref<engine::Image> giftIcon;
    /// The attachment's gift in the pack "CommonReward"; a type that the game does not know keeps the template's.
    int indexInCommonReward = 0;
    /// The look of the amount text.
    Asset<TextStyleLocalizedFontAsset> textMaterial;

protected:
    void OnOriginSet() override;

private:
    void ShowInviteGift();
    void ShowSystemReward();
    void ShowPackGift();
    void CollectInviteGift();
    void CollectSystemReward();
    /// The gift view made for this row, if any.
    Ref<SceneObject> giftView;
};
