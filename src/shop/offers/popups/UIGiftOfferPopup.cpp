/*
 * Shows the rewards of a gift and takes the gift at the button. Init lets the base store the offer
 * and refresh the texts, then rebuilds the reward elements if the offer is another one. A language
 * switch runs only UpdateElements, so it renews the texts and leaves the rewards as they are.
 */
#include "shop/offers/popups/UIGiftOfferPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "player/StorageController.h"
#include "player/rewards/RewardsList.h"
#include "shop/iap/IAPHistory.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/popups/OfferViews.h"
#include "shop/offers/popups/UISpecialOfferReward.h"
#include "ui/layout/UIAdvancedLayoutGroup.h"

ENGINE_TYPE(UIGiftOfferPopup, UIBaseSpecialOfferPopup);

using namespace engine;

void UIGiftOfferPopup::Describe(TypeBuilder<UIGiftOfferPopup>& type)
{
    ENGINE_FIELDS(type, _buttonTextElement, _rewardElementsPlacement, _rewardsLayourGroup, _rewards);
}

void UIGiftOfferPopup::OpenWindow(const std::shared_ptr<SpecialOffer>& offer, Asset<SpecialOfferSO> asset)
{
    UIBaseSpecialOfferPopup::OpenWindow(offer, std::move(asset));
}

void UIGiftOfferPopup::Init(const std::shared_ptr<SpecialOffer>& offer, Asset<SpecialOfferSO> asset)
{
    // Compared before the base Init, which overwrites _specialOffer; afterwards the two would be
    // equal and the rewards would never be built. Passing the same offer object again keeps its
    // elements.
    const bool changed = offer != _specialOffer;
    UIBaseSpecialOfferPopup::Init(offer, std::move(asset));
    if (changed)
        UpdateRewardsElements();
}

void UIGiftOfferPopup::UpdateElements()
{
    UIBaseSpecialOfferPopup::UpdateElements();
    if (_specialOfferSO)
        OfferViews::SetText(_buttonTextElement, _specialOfferSO->GetLocalizedButtonText());
}

void UIGiftOfferPopup::UpdateRewardsElements()
{
    for (const Ref<SceneObject>& element : _layoutElements)
        if (element)
            Destroy(element);
    _layoutElements.clear();
    _rewards.clear();
    if (!_specialOffer || !_specialOfferSO || !_specialOffer->RewardsList || !_rewardsLayourGroup)
        return;
    // The gift shows what it holds, coins included, one element for each reward.
    for (const auto& reward : _specialOffer->RewardsList->Rewards)
        if (const auto element =
                OfferViews::MakeRewardElement(*_specialOfferSO, *reward, _rewardsLayourGroup->Owner())) {
            _rewards.push_back(element);
            // The object is remembered as well, since the next rebuild destroys the elements
            // through this list.
            _layoutElements.push_back(element->Owner());
        }
    _rewardsLayourGroup->RebuildLayout();
}

void UIGiftOfferPopup::OnBuyButtonClick()
{
    // A click before the window is completely open is dropped, and the gift stays untaken.
    if (!IsWindowCompletelyOpen() || !_specialOffer)
        return;
    // A gift already taken closes without paying a second time.
    if (!_specialOffer->IsAvailableOnLocation(_specialOffer->LocationFlags))
        return CloseWindow();
    StorageController::Instance()->IAPHistory().AddOfferView(*_specialOffer);
    _specialOffer->Use();
    CloseWindow();
}
