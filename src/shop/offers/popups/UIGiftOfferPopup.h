#pragma once

#include "shop/offers/popups/UIBaseSpecialOfferPopup.h"

class UIAdvancedLayoutGroup;
class UISpecialOfferReward;

/// The popup of a free coin offer: the gift is taken with its button, which records it as seen; closed untaken, it
/// comes back.
class UIGiftOfferPopup : public UIBaseSpecialOfferPopup {
public:
    static void Describe(TypeBuilder<UIGiftOfferPopup>& type);

    using UIBaseSpecialOfferPopup::OpenWindow;
    void OpenWindow(const std::shared_ptr<SpecialOffer>& offer, engine::Asset<SpecialOfferSO> asset) override;
    void Init(const std::shared_ptr<SpecialOffer>& offer, engine::Asset<SpecialOfferSO> asset) override;
    void UpdateElements() override;
    void OnBuyButtonClick() override;

    Ref<engine::Text> _buttonTextElement;
    Ref<SceneObject> _rewardElementsPlacement;
    Ref<UIAdvancedLayoutGroup> _rewardsLayourGroup;
    std::vector<Ref<UISpecialOfferReward>> _rewards;
    std::vector<Ref<SceneObject>> _layoutElements;

private:
    void UpdateRewardsElements();
};
