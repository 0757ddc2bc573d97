/*
 * Runs the businesses that need a waiting period between uses. startTime is the shared state:
 * building sets it, a completed use sets it again, and the base Ready and GetLeftTime measure the
 * current level's seconds from it. The currency kind pays and restarts the period in one call. The
 * ads kind asks the advertisement manager whether it is ready, and its use spans several
 * callbacks: an optional question, the ad, then the reward, which alone restarts the period.
 */
#include "town/business/TimedBusinessItems.h"

#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "core/spawning/RandomGameObject.h"
#include "engine/tween/Tweens.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "shop/ads/AdvertisementManager.h"
#include "town/business/BusinessBuilding.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"
#include "ui/windows/UIPopupWindow.h"

namespace Business {

namespace {

constexpr char NotReadyText[] = "Not ready!";
constexpr char ReadyText[] = "Ready";

} // namespace

bool TimedBusinessItem::Ready()
{
    // With a start at 1000 and a period of 60, 1059 is too early and 1060 is ready. The state is
    // tested first, so a business that isn't built never reaches at(), which throws for a level
    // without an entry.
    return state == State::Built && DateTimeUtils::GetCurrentTime() - startTime >= time.at(level);
}

void TimedBusinessItem::OnBuildAction()
{
    // The first period starts with the building, so a new timed business isn't ready at once
    // unless its period is 0.
    startTime = DateTimeUtils::GetCurrentTime();
}

int TimedBusinessItem::GetTime()
{
    return time.at(level);
}

int TimedBusinessItem::GetLeftTime()
{
    // Start 1000, period 60 and current time 1045 leave 15. The result is 0 at the moment the
    // period ends and negative afterwards, so a caller that shows it has to expect that.
    return startTime + GetTime() - DateTimeUtils::GetCurrentTime();
}

void TimedActionBusiness::Init(const std::string& name, const std::vector<int>& time, int maxLvl, int price,
                               BuildType buildType, State state, SoftCurrencyType currencyType, Type type,
                               Asset<engine::Sprite> storeIcon)
{
    SetFields(name, time, maxLvl, price, buildType, state, currencyType, type, std::move(storeIcon));
    LoadBuildingTemplate();
}

// Kept apart from Init so that the ads kind can change the fields before the building template is
// loaded, which has to come last.
void TimedActionBusiness::SetFields(const std::string& name, const std::vector<int>& time, int maxLvl, int price,
                                    BuildType buildType, State state, SoftCurrencyType currencyType, Type type,
                                    Asset<engine::Sprite> storeIcon)
{
    this->name = name;
    this->time = time;
    this->maxLvl = maxLvl;
    this->price = price;
    this->buildType = buildType;
    this->state = state;
    this->currencyType = currencyType;
    this->type = type;
    this->storeIcon = std::move(storeIcon);
}

void AdsTimedActionBusiness::Init(const std::string& name, const std::vector<int>& time, int maxLvl, int price,
                                  BuildType buildType, State state, SoftCurrencyType currencyType, Type type,
                                  Asset<engine::Sprite> storeIcon)
{
    SetFields(name, time, maxLvl, price, buildType, state, currencyType, type, std::move(storeIcon));
    if (const auto ads = AdvertisementManager::Instance()) {
        adsType = PlayType::OnScene;
        // Only the period of level 0 is replaced by the ad cooldown; higher levels keep the
        // designer's values. The empty check matters because indexing an empty vector is
        // undefined. `this->` is needed, since the plain name means the constant parameter.
        if (ads->settings && !this->time.empty())
            this->time[0] = ads->settings->GetCooldownTime(PlayType::OnScene);
    }
    LoadBuildingTemplate();
}

// Replaces the base test: startTime plays no part, and the advertisement manager decides. Without
// a manager the business is never ready.
bool AdsTimedActionBusiness::Ready()
{
    if (state != State::Built)
        return false;
    const auto ads = AdvertisementManager::Instance();
    if (!ads)
        return false;
    const auto source = ads->settings ? ads->settings->Source() : AdvertisementSource::IronSource;
    // One ad source is asked by cooldown alone and the others by type. Missing settings fall back
    // to a source that is asked by type.
    const bool ready =
        source != AdvertisementSource::TesselAds ? ads->IsReadyByType(adsType) : ads->IsReadyByCooldownTime(adsType);
    if (!ready)
        return false;
    // Searched for here because the building may not exist yet during Init. Once found it is kept;
    // until then each successful check searches again.
    if (!randomObject && businessBuilding && businessBuilding->Owner())
        randomObject = businessBuilding->Owner()->GetComponentInChildren<RandomGameObject>();
    return true;
}

std::string AdsTimedActionBusiness::GetCloudInfo()
{
    if (!Ready())
        return NotReadyText;
    // Asking for the text has a side effect: each call while ready makes randomObject choose
    // again. It relies on the Ready call above to have looked that object up.
    if (randomObject)
        randomObject->SetRandom();
    return ReadyText;
}

void AdsTimedActionBusiness::Action(const std::string& placement)
{
    if (Ready()) {
        // Needs no null check, because Ready has just returned true, which it does only with a
        // manager present.
        const auto ads = AdvertisementManager::Instance();
        if (ads->showAskPopup) {
            const auto ask = UIMainController::Instance()->GetWindow<UIPopupWindow>(UIConstants::POPUP_ASK_ADS);
            // The answer comes through a callback, by which time the business may be gone, so only
            // a weak pointer is captured. shared_from_this requires the business to be owned by a
            // shared_ptr, which make_shared in the nodes provides.
            if (ask)
                ask->OpenPopup(
                    [weak = std::weak_ptr(std::static_pointer_cast<AdsTimedActionBusiness>(shared_from_this())),
                     placement](PopupCallbackParameters result) {
                        if (const auto self = weak.lock())
                            self->OnAccepted(std::move(result), placement);
                    },
                    false);
        } else {
            // With the question switched off, an accepted answer is made up, so both routes
            // continue in OnAccepted.
            OnAccepted({PopupCallbackType::Accepted, {}}, placement);
        }
    }
    ReportUse();
}

void AdsTimedActionBusiness::OnAccepted(PopupCallbackParameters result, const std::string& placement)
{
    if (result.CallbackType != PopupCallbackType::Accepted)
        return;
    const auto ads = AdvertisementManager::Instance();
    if (!ads)
        return;
    // Subscribed before the ad is shown, so that a reward reported during the call itself isn't
    // missed.
    ads->OnRewardComplete.Add(this, &AdsTimedActionBusiness::OnRewardedComplete);
    const auto source = ads->settings ? ads->settings->Source() : AdvertisementSource::IronSource;
    if (source == AdvertisementSource::Admob)
        ads->Show(adsType, placement);
    else
        ads->ForceShow(adsType, placement);
}

void AdsTimedActionBusiness::OnRewardedComplete(PlayType /*playType*/)
{
    // Unsubscribes first, as each accepted ad subscribes anew; otherwise the handlers would pile
    // up from one ad to the next.
    if (const auto ads = AdvertisementManager::Instance())
        ads->OnRewardComplete.Remove(this, &AdsTimedActionBusiness::OnRewardedComplete);
    // The period restarts only once the reward has come, so an ad that ends without one leaves
    // startTime and the cloud as they were.
    startTime = DateTimeUtils::GetCurrentTime();
    if (randomObject)
        randomObject->HideAll();
    SetActiveCloud(false);
}

void LivesTimedActionBusiness::Action()
{
    const auto game = GameController::Instance();
    // At the limit no heart is given and neither startTime nor the cloud changes, so the use isn't
    // spent and can be tried again later.
    if (game->IsHeartsLimitReached()) {
        const auto notice =
            UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
        // The notice may still be open from an earlier try; it is closed before the new text is
        // set and shown.
        notice->CloseWindow();
        notice->SetData(LivesFullText);
        notice->OpenWindow();
    } else {
        game->AddHearts(1, false);
        startTime = DateTimeUtils::GetCurrentTime();
        SetActiveCloud(false);
    }
    ReportUse();
}

void TimedCurrencyBusiness::Init(const std::string& name, const std::vector<int>& income, const std::vector<int>& time,
                                 int maxLvl, int price, BuildType buildType, State state, SoftCurrencyType currencyType,
                                 SoftCurrencyType incomeCurrencyType, Type type)
{
    this->name = name;
    this->income = income;
    this->time = time;
    this->maxLvl = maxLvl;
    this->price = price;
    this->buildType = buildType;
    this->state = state;
    this->currencyType = currencyType;
    this->incomeCurrencyType = incomeCurrencyType;
    this->type = type;
    // May stay null when the game window isn't found; GetIncome then pays without the counting
    // animation.
    if (const auto gameUI = UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI))
        currencyController = gameUI->currencyController;
    LoadBuildingTemplate();
}

std::string TimedCurrencyBusiness::GetCloudInfo()
{
    return Ready() ? NumberTexts::Amount(income.at(level)) : NotReadyText;
}

void TimedCurrencyBusiness::Action()
{
    GetIncome();
    ReportUse();
}

void TimedCurrencyBusiness::CloudAction()
{
    GetIncome();
    ReportUse();
}

void TimedCurrencyBusiness::GetIncome()
{
    if (!Ready())
        return;
    const auto game = GameController::Instance();
    // The balance must be read before AddCurrency, because the animation counts up from it: a
    // balance of 200 and an income of 50 run from 200 to 250. The duration grows with the amount,
    // here 50 times CountUpSecondsPerUnit.
    const int old = game->GetCurrency(incomeCurrencyType);
    const int add = income.at(level);
    if (currencyController) {
        if (const auto item = currencyController->GetCurrencyItem(incomeCurrencyType))
            engine::Tweens::Count(item, old, old + add, add * CountUpSecondsPerUnit,
                                  [item](int value) { item->SetText(NumberTexts::Amount(value)); });
    }
    // The whole amount is added at once and just one time; the animation above only changes the
    // shown text, so the payout doesn't depend on it.
    game->AddCurrency(add, incomeCurrencyType);
    ReportIncome(incomeCurrencyType, add, "timed");
    // Starts the next period from the moment of the payout, not from when the business became
    // ready, so waiting longer doesn't build up extra income.
    startTime = DateTimeUtils::GetCurrentTime();
    SetActiveCloud(false);
}

} // namespace Business
