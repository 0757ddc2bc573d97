/*
 * Fills one pack's part of a combined offer popup and passes its buy click on. SetMiniPack stores
 * the offer and pack, looks up the offer's asset and draws everything through UpdateElements,
 * which a language switch runs again. Each draw sets the texts, then throws away the reward
 * objects of the last draw and builds new ones, so the two object lists always match what this
 * element has put in the layout group.
 */
#include "shop/offers/popups/UISpecialOfferElement.h"

#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "player/rewards/Rewards.h"
#include "player/rewards/RewardsList.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/SpecialOffersController.h"
#include "shop/offers/popups/OfferViews.h"
#include "shop/offers/popups/UICombinedSpecialOfferPopup.h"
#include "shop/offers/popups/UISpecialOfferReward.h"
#include "ui/layout/UIAdvancedLayoutGroup.h"

ENGINE_TYPE(UISpecialOfferElement, Component);

using namespace engine;
using namespace OfferViews;

void UISpecialOfferElement::Describe(TypeBuilder<UISpecialOfferElement>& type)
{
    ENGINE_FIELDS(type, _buttonTextElement, _oldPriceTextElement, _newPriceTextElement, _percentTextElement1,
                  _percentTextElement2, _coinsTextElement, _layourGroup);
    ENGINE_METHODS(type, OnBuyButtonClick);
}

void UISpecialOfferElement::SetMiniPack(const std::shared_ptr<SpecialOffer>& offer,
                                        const std::shared_ptr<SpecialOfferMiniPack>& miniPack)
{
    _specialOffer = offer;
    // Cleared first, so that a failed lookup leaves no asset from a pack set earlier.
    _specialOfferSO = nullptr;
    if (offer && GameController::HasInstance())
        if (const auto offers = GameController::Instance()->SpecialOffers())
            _specialOfferSO = offers->GetSpecialOfferSO(*offer);
    _miniPack = miniPack;
    init = true;
    UpdateElements();
}

void UISpecialOfferElement::UpdateElements()
{
    if (!_miniPack)
        return;
    SetText(_oldPriceTextElement, _miniPack->GetLocalizedOldPriceText());
    SetText(_newPriceTextElement, _miniPack->GetLocalizedNewPriceText());
    SetText(_percentTextElement1, _miniPack->GetPercentText());
    if (_specialOfferSO)
        SetText(_percentTextElement2, _specialOfferSO->GetLocalizedPercentText());
    // A pack without a rewards list or without coins gets an empty coin text rather than a zero.
    const auto coins = _miniPack->RewardsList ? _miniPack->RewardsList->GetCoinsReward() : nullptr;
    SetText(_coinsTextElement, coins ? NumberTexts::Amount(coins->GetAmount()) : "");
    if (_specialOfferSO && _miniPack->IsSoldOut())
        SetText(_buttonTextElement, _specialOfferSO->GetLocalizedSoldOutButtonText());
    CreateNotCoinsRewardElements();
}

void UISpecialOfferElement::RemoveRewardElements()
{
    for (auto* list : {&_rewardItems, &_plusItems}) {
        for (const Ref<SceneObject>& item : *list)
            if (item)
                Destroy(item);
        list->clear();
    }
}

void UISpecialOfferElement::CreateNotCoinsRewardElements()
{
    // A refresh replaces the elements of the one before.
    RemoveRewardElements();
    // This check comes after the removal: a pack that cannot be drawn shows no rewards instead of
    // the old ones.
    if (!_specialOfferSO || !_layourGroup || !_miniPack->RewardsList)
        return;
    const Ref<SceneObject> group = _layourGroup->Owner();
    bool first = true;
    for (const auto& reward : _miniPack->RewardsList->Rewards) {
        if (IsCoins(*reward))
            continue;
        // The first reward drawn only clears the flag, and each later one puts a plus before
        // itself. Coins are skipped before this point and don't count: coins, A and B give "A +
        // B".
        if (!std::exchange(first, false))
            if (const Ref<SceneObject> plus = MakeRewardObject(*_specialOfferSO, "plus", group))
                _plusItems.push_back(plus);
        if (const auto element = MakeRewardElement(*_specialOfferSO, *reward, group))
            _rewardItems.push_back(element->Owner());
    }
    _layourGroup->RebuildLayout();
}

void UISpecialOfferElement::OnBuyButtonClick()
{
    if (!_miniPack || _miniPack->IsSoldOut())
        return;
    // The parent popup hears of the click before the pack is used; a sold-out pack gets to
    // neither.
    if (_parentPopup)
        _parentPopup->OnBuyButtonClick();
    _miniPack->Use();
}

void UISpecialOfferElement::OnLanguageSwitch()
{
    if (init)
        UpdateElements();
}
