/*
 * Draws the popup of a single offer and two variants of it, and closes it when the offer runs out.
 * Init builds the reward objects, but only when the offer differs from the last one, while
 * UpdateElements rewrites the texts, discount and countdown each time it runs. The countdown is
 * driven by an updater that calls UpdateTimerText, which checks for the end before it writes the
 * time left. The coin pack adds a coin text to this, and the starter pack skips the building of
 * rewards.
 */
#include "shop/offers/popups/UISpecialOfferPopup.h"

#include "content/AssetBundlesLoader.h"
#include "core/KelpConstants.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "player/rewards/Rewards.h"
#include "player/rewards/RewardsList.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/popups/OfferViews.h"
#include "shop/offers/popups/UISpecialOfferReward.h"
#include "ui/layout/UIElementPlacement.h"
#include "ui/widgets/UIUpdater.h"

ENGINE_TYPE(UISpecialOfferPopup, UIBaseSpecialOfferPopup);
ENGINE_TYPE(UICoinsPackSpecialOffer, UISpecialOfferPopup);
ENGINE_TYPE(UIStarterPackerPopup, UISpecialOfferPopup);

using namespace engine;
using namespace OfferViews;

void UISpecialOfferPopup::Describe(TypeBuilder<UISpecialOfferPopup>& type)
{
    ENGINE_FIELDS(type, _buttonTextElement, _oldPriceElement, _oldPriceTextElement, _newPriceTextElement, _percentRoot,
                  _percentTextElement1, _percentTextElement2, _rewardCoinPlacement, _coinPositionArray, _coinPileObj,
                  _coinContainerObj, _rewardsNonCoinRoot, _rewardsPlacementPositionArray,
                  _rewardsPlacementPositionArray1, _rewardsPlacementPositionArray2, _rewardsPlacementPositionArray3,
                  _rewardsPlacementPositionArray4, _timerElement, _timerUpdater, _timerTextElement);
}

void UICoinsPackSpecialOffer::Describe(TypeBuilder<UICoinsPackSpecialOffer>& type)
{
    ENGINE_FIELDS(type, _coinsTextElement);
}

void UIStarterPackerPopup::Describe(TypeBuilder<UIStarterPackerPopup>&) {}

void UISpecialOfferPopup::OpenWindow(const std::shared_ptr<SpecialOffer>& offer, Asset<SpecialOfferSO> asset)
{
    // Opening initialises, and that rebuilds the rewards of a new offer.
    UIBaseSpecialOfferPopup::OpenWindow(offer, std::move(asset));
}

void UISpecialOfferPopup::Init(const std::shared_ptr<SpecialOffer>& offer, Asset<SpecialOfferSO> asset)
{
    // Compared before the base Init is called, because that call may replace _specialOffer, and
    // the two would then look equal.
    const bool changed = offer != _specialOffer;
    UIBaseSpecialOfferPopup::Init(offer, std::move(asset));
    if (changed)
        UpdateRewardsElements();
}

void UIStarterPackerPopup::Init(const std::shared_ptr<SpecialOffer>& offer, Asset<SpecialOfferSO> asset)
{
    // Calls the base class two levels up on purpose of the skip: UISpecialOfferPopup::Init would
    // build reward objects over those already in the template.
    UIBaseSpecialOfferPopup::Init(offer, std::move(asset));
}

void UISpecialOfferPopup::UpdateElements()
{
    UIBaseSpecialOfferPopup::UpdateElements();
    if (!_specialOffer || !_specialOfferSO)
        return;
    SetText(_buttonTextElement, _specialOfferSO->GetLocalizedButtonText());
    SetText(_oldPriceTextElement, _specialOffer->GetLocalizedOldPriceText());
    SetText(_newPriceTextElement, _specialOffer->GetLocalizedNewPriceText());
    // An offer with no discount, Percent 0, has no old price to compare with, so the element is
    // hidden although its text was set.
    Show(_oldPriceElement, _specialOffer->Percent > 0);
    UpdatePercentElements();
    UpdateTimerElemets();
}

void UICoinsPackSpecialOffer::UpdateElements()
{
    UISpecialOfferPopup::UpdateElements();
    if (!_specialOffer || !_specialOffer->RewardsList)
        return;
    const auto coins = _specialOffer->RewardsList->GetCoinsReward();
    SetText(_coinsTextElement, coins ? NumberTexts::Amount(coins->GetAmount()) : "");
}

// Needs both the offer and its asset; UpdateElements has checked them before it calls this.
void UISpecialOfferPopup::UpdatePercentElements()
{
    Show(_percentRoot, _specialOffer->Percent > 0);
    SetText(_percentTextElement1, WithoutPercentSign(_specialOffer->GetPercentText()));
    const std::string second = _specialOfferSO->GetLocalizedPercentText();
    // With a second text of "50%", the starter pack shows "50%" and the other popups show it
    // without the sign.
    SetText(_percentTextElement2, KeepsPercentSign() ? second : WithoutPercentSign(second));
}

void UISpecialOfferPopup::UpdateTimerElemets()
{
    if (!_timerElement)
        return;
    if (_specialOffer->IsTimedOffer()) {
        // The callback holds a bare this, so the updater must not call it after the popup is gone.
        if (_timerUpdater)
            _timerUpdater->StartUpdater([this] { UpdateTimerText(); }, 0);
        _timerElement->SetActive(true);
        // Called once directly, so the text is right at once and does not wait for the updater's
        // first call. It can also close the window, if the offer has already ended.
        UpdateTimerText();
    } else {
        if (_timerUpdater)
            _timerUpdater->StopUpdater();
        _timerElement->SetActive(false);
    }
}

void UISpecialOfferPopup::UpdateTimerText()
{
    if (!_specialOffer)
        return;
    // The end is looked for on every tick, so an offer never stays on sale past it.
    if (!_specialOffer->Expired)
        _specialOffer->RecalculateExpired();
    if (_specialOffer->Expired) {
        // Stopped before the window closes, so no further tick comes for an offer that is over.
        if (_timerUpdater)
            _timerUpdater->StopUpdater();
        if (IsWindowVisible())
            CloseWindow();
        return;
    }
    // When there is no countdown text, the last one stays.
    if (const auto text = CountdownText(*_specialOffer))
        SetText(_timerTextElement, *text);
}

void UISpecialOfferPopup::UpdateRewardsElements()
{
    if (!_specialOffer || !_specialOfferSO || !_specialOffer->RewardsList)
        return;
    const auto& rewards = _specialOffer->RewardsList->Rewards;
    // Coins are counted here, so this picks the layout but is not the number of pictures: coins
    // and two boosters make 3.
    boosterCount = static_cast<int>(rewards.size());

    const auto coins = _specialOffer->RewardsList->GetCoinsReward();
    Show(_rewardCoinPlacement, coins != nullptr);
    if (coins) {
        // Coins as the only reward take position 0 and show the pile; with a count of 3 they take
        // position 1 and the pile is hidden.
        const bool alone = boosterCount == 1;
        const size_t slot = alone ? 0 : 1;
        if (slot < _coinPositionArray.size())
            PlaceAt(_coinContainerObj, _coinPositionArray[slot]);
        Show(_coinPileObj, alone);
    }

    const Ref<UIElementPlacement> sets[] = {_rewardsPlacementPositionArray1, _rewardsPlacementPositionArray2,
                                            _rewardsPlacementPositionArray3, _rewardsPlacementPositionArray4};
    // The sets start at two rewards, so a count of 3 gives sets[1], the second array. Any other
    // count, such as 1 or 6, leaves the set that is already in use, and keeps the index within the
    // four entries.
    if (boosterCount >= 2 && boosterCount <= 5)
        _rewardsPlacementPositionArray = sets[boosterCount - 2];

    if (_rewardsNonCoinRoot && _rewardsNonCoinRoot->ChildCount() > 0) {
        for (const Ref<SceneObject>& element : _layoutElements)
            if (element)
                Destroy(element);
        _layoutElements.clear();
    }

    // Counts the pictures placed, not the rewards passed. Coins and rewards without an element
    // take no place, so for coins, A and B, A stands at 0 and B at 1, with no gap.
    int k = 0;
    for (const auto& reward : rewards) {
        if (OfferViews::IsCoins(*reward))
            continue;
        // The reward pictures need the common UI bundle unless local resources are in use. Without
        // either, the download is asked for and the reward is passed over in this build.
        if (!AssetBundlesLoader::Holding(KelpConstants::COMMON_UI_BUNDLE_NAME) &&
            !ResourceManager::GetGeneralSettings()->UseLocalResources()) {
            if (GameController::HasInstance())
                GameController::Instance()->TryDownloadUnloadedBundles(KelpConstants::COMMON_UI_BUNDLE_NAME);
            continue;
        }
        // A template without places, or with fewer than the rewards, shows as many as it has places for.
        if (!_rewardsPlacementPositionArray || k >= std::ssize(_rewardsPlacementPositionArray->positions))
            break;
        const Ref<SceneObject> place = _rewardsPlacementPositionArray->GetPosition(k);
        // Used only for the "Timed" test below; the element itself is made from the reward.
        const std::string name = _specialOfferSO->RewardPrefabName(reward->GetUIPrefabNameSpecialOffers());
        const Ref<UISpecialOfferReward> element = MakeRewardElement(*_specialOfferSO, *reward, _rewardsNonCoinRoot);
        if (!element)
            continue;
        PlaceAt(element->Owner(), place);
        element->Owner()->SetLocalScale(Vec3(RewardScale));
        // A timed booster's amount is written as minutes, so 30 reads "30m" and not "x30".
        if (name.find("Timed") != std::string::npos)
            element->SetAmountEnerygBooster(reward->GetAmount());
        // Remembered so that the next build can destroy it.
        _layoutElements.push_back(element->Owner());
        ++k;
    }
}
