#include "analytics/AppTrackerController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/backoffice/CustomParams.h"
#include "analytics/backoffice/KelpGamesBackOffice.h"
#include "analytics/tracker/AppTrackerSettings.h"
#include "analytics/tracker/TrackerEvent.h"
#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "core/InvokeHelper.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "platform/Attribution.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "shop/iap/IAPProduct.h"

namespace AppTracker {

ENGINE_TYPE(AppTrackerController, engine::Component);

namespace {

/// 0 takes test and real purchases, 1 only real ones; nothing else is reported.
constexpr char EnvironmentKey[] = "adjustEnvironment";

/// The attribution section of the save that local storage holds; null before there is one.
AdjustData* Section()
{
    const auto& cached = GlobalStorageController::Instance().LocalStorage.CachedUserProgress;
    return cached ? &cached->adjustData : nullptr;
}

} // namespace

void AppTrackerController::Describe(engine::TypeBuilder<AppTrackerController>& type)
{
    ENGINE_FIELDS(type, sessions, ads, days, firstEntryTime, purchases, logins, coinsSpent, useFreeLives, useCoinLives,
                  addFiveMoves, boosterTypeUsedCount);
}

void AppTrackerController::Init()
{
    if (const auto analytics = ResourceManager::GetAnalyticsSettings())
        settings = analytics->appTrackerSettings;
    if (boosterTypeUsedCount.size() <= BoosterKinds - 1)
        boosterTypeUsedCount = std::vector<int>(BoosterKinds);
}

template <class Kind>
void AppTrackerController::TrackEvents()
{
    if (!HasInstance())
        return;
    const Asset<AppTrackerSettings> settings = Instance()->settings;
    if (!settings)
        return;
    // A report may change nothing of the list, but take a copy all the same: the settings are shared.
    const std::vector<Asset<TrackerEvent>> events = settings->events;
    for (const Asset<TrackerEvent>& event : events)
        if (const auto* kind = dynamic_cast<const Kind*>(event.get()); kind && kind->IsReady())
            TrackEvent(kind->eventName, *kind);
}

void AppTrackerController::TrackEvent(const std::string& /*eventName*/, const TrackerEvent& trackEvent)
{
    AdjustData* section = Section();
    if (!section || section->IsEventTracked(trackEvent.eventName))
        return;
    // A game ended after the milestone's event was written and before the save that marks it leaves the event
    // waiting: it is reported once, and only marked now.
    const bool reported =
        trackEvent.shouldBeSaved && trackEvent.reason != -1 && AnalyticsController::IsWaiting(trackEvent.eventName);
    // The event waits for its mark to be written, so the mark is known to be on its way before the event is handed on.
    if (trackEvent.shouldBeSaved && trackEvent.reason != -1 && HasInstance())
        Instance()->unwrittenMarks.insert(trackEvent.eventName);
    if (!trackEvent.AdjustEventID.empty() && !reported)
        TrackAdjustEvent(trackEvent);
    if (trackEvent.reason != -1 && !reported)
        TrackTrackerEvent(trackEvent);
    if (trackEvent.shouldBeSaved) {
        // The mark makes the milestone never reported again, so the event is on the disk before any save can hold it:
        // a game ended in between would otherwise have lost it for good.
        if (trackEvent.reason != -1)
            AnalyticsController::SaveOfflineDataNow();
        section->AddEvent(trackEvent.eventName);
        SaveReportedSoon();
    }
}

bool AppTrackerController::IsSavedMilestone(const std::string& eventName)
{
    if (!HasInstance() || !Instance()->settings)
        return false;
    return std::ranges::any_of(Instance()->settings->events, [&](const Asset<TrackerEvent>& event) {
        return event && event->eventName == eventName && event->shouldBeSaved && event->reason != -1;
    });
}

bool AppTrackerController::HoldsBack(const std::string& eventName)
{
    if (!IsSavedMilestone(eventName))
        return false;
    const Ref<AppTrackerController> self = Instance();
    AdjustData* section = Section();
    // Before the save is read, nobody knows whether it holds the mark.
    if (section && !section->IsEventTracked(eventName)) {
        section->AddEvent(eventName);
        self->unwrittenMarks.insert(eventName);
        SaveReportedSoon();
    }
    const bool held = !section || self->unwrittenMarks.contains(eventName);
    self->heldBack |= held;
    return held;
}

void AppTrackerController::MarksWritten()
{
    if (!HasInstance())
        return;
    const Ref<AppTrackerController> self = Instance();
    self->unwrittenMarks.clear();
    if (std::exchange(self->heldBack, false))
        InvokeHelper::Invoke([] { AnalyticsController::UploadEventInfoForce(); }, 0.0f);
}

void AppTrackerController::SaveReportedSoon()
{
    if (!HasInstance() || Instance()->reportedUnsaved)
        return;
    Instance()->reportedUnsaved = true;
    // Not at once: a coin spend or a purchase is reported before its goods are granted, and a save between the two
    // would keep the price without the goods.
    InvokeHelper::Invoke([] { SaveReported(false); }, engine::EndOfFrame());
}

void AppTrackerController::SaveReported(bool inLevel)
{
    if (!HasInstance() || !Instance()->reportedUnsaved)
        return;
    Instance()->reportedUnsaved = false;
    // Only the save that holds the record, of a game that is built, and never one that the server has deleted.
    if (GameController::DataRemove || !GameController::HasInstance() || !GameController::Instance()->GameStarted() ||
        !StorageController::HasInstance())
        return;
    const Ref<StorageController> storage = StorageController::Instance();
    if (!storage->isReady() || !storage->data ||
        storage->data != GlobalStorageController::Instance().LocalStorage.CachedUserProgress)
        return;
    // A save refused here, as during a level or a cutscene, takes the record with the game's next save.
    try {
        storage->SaveAll(inLevel);
    } catch (const std::exception& failure) {
        engine::LogError("The reported milestones could not be saved: {}", failure.what());
    }
}

void AppTrackerController::TrackAdjustEvent(const TrackerEvent& trackEvent)
{
    platform::Attribution::Current().TrackEvent({.token = trackEvent.AdjustEventID});
    if (HasInstance() && Instance()->settings && Instance()->settings->logEnabled)
        engine::Log("TRACK ADJUST event: {}", trackEvent.eventName);
}

void AppTrackerController::TrackTrackerEvent(const TrackerEvent& trackEvent)
{
    const std::shared_ptr<CustomParams> paras = trackEvent.GetCustomParams();
    // The client sends nothing while the server is offline, and would lose the milestone, which is already counted
    // as reported; it waits in the queue instead.
    if (GameServer::Instance().IsOnline())
        KelpGamesBackOfficeSDK::KelpGamesBackOffice::SendEvent(trackEvent.eventName, paras, false);
    else
        AnalyticsController::EnterOfflineData(trackEvent.eventName, paras, false);
}

void AppTrackerController::TrackDayEvents(int /*currentTime*/)
{
    if (!HasInstance())
        return;
    const Ref<AppTrackerController> self = Instance();
    self->days = (DateTimeUtils::GetCurrentTime() - self->firstEntryTime) / DateTimeUtils::SECONDS_IN_DAY;
    TrackEvents<TrackerDayEvent>();
}

void AppTrackerController::TrackSessionEvents()
{
    if (!HasInstance())
        return;
    ++Instance()->sessions;
    TrackEvents<TrackerSessionEvent>();
}

void AppTrackerController::TrackerOnlineTimeRegDayEventEvents()
{
    TrackEvents<TrackerOnlineTimeRegDayEvent>();
    // The game has just saved on losing focus and may be stopped before it draws another frame.
    SaveReported(true);
}

void AppTrackerController::TrackerCoinSpentRegDayEvents(int coin)
{
    if (!HasInstance())
        return;
    Instance()->coinsSpent += coin;
    TrackEvents<TrackerCoinSpentRegDayEvent>();
    TrackerCoinSpentEvents();
}

void AppTrackerController::TrackerCoinSpentEvents()
{
    TrackEvents<TrackerCoinSpentEvent>();
}

void AppTrackerController::TrackerUseFreeLivesRegDayEvents(int count)
{
    if (!HasInstance())
        return;
    Instance()->useFreeLives += count;
    TrackEvents<TrackerUseFreeLivesRegDayEvent>();
}

void AppTrackerController::TrackerUseCoinLivesEvents()
{
    if (!HasInstance())
        return;
    ++Instance()->useCoinLives;
    TrackEvents<TrackerUseCoinLivesEvent>();
}

void AppTrackerController::TrackerBombUseEvents(BoosterType bomb)
{
    if (!HasInstance())
        return;
    if (const auto index = static_cast<size_t>(bomb); index < Instance()->boosterTypeUsedCount.size())
        ++Instance()->boosterTypeUsedCount[index];
    TrackEvents<TrackerUseBombEvent>();
}

void AppTrackerController::TrackerBoosterUseEvents(BoosterType booster)
{
    if (!HasInstance())
        return;
    if (const auto index = static_cast<size_t>(booster); index < Instance()->boosterTypeUsedCount.size())
        ++Instance()->boosterTypeUsedCount[index];
    switch (booster) {
    case BoosterType::WoodenSpoon: TrackerBoosterWoodenSpoonUseEvents(); break;
    case BoosterType::OvenMitten: TrackerBoosterOvenMittenUseEvents(); break;
    case BoosterType::PastryBag: TrackerBoosterPastryBagUseEvents(); break;
    case BoosterType::CakeSpade: TrackerBoosterCakeSpadeUseEvents(); break;
    default: break;
    }
    TrackEvents<TrackerUseBoosterEvent>();
}

void AppTrackerController::TrackerBoosterWoodenSpoonUseEvents()
{
    TrackEvents<TrackerUseBoosterWoodenSpoonEvent>();
}

void AppTrackerController::TrackerBoosterOvenMittenUseEvents()
{
    TrackEvents<TrackerUseBoosterOvenMittenEvent>();
}

void AppTrackerController::TrackerBoosterPastryBagUseEvents()
{
    TrackEvents<TrackerUseBoosterPastryBagEvent>();
}

void AppTrackerController::TrackerBoosterCakeSpadeUseEvents()
{
    TrackEvents<TrackerUseBoosterCakeSpadeEvent>();
}

void AppTrackerController::TrackerAdd5Moves()
{
    if (!HasInstance())
        return;
    ++Instance()->addFiveMoves;
    TrackEvents<TrackerAddFiveMovesEvent>();
    if (StorageController::HasInstance() && StorageController::Instance()->isReady() &&
        StorageController::Instance()->Progress().WinningStreak > 0)
        TrackerAdd5MovesInChainWin();
}

void AppTrackerController::TrackerAdd5MovesInChainWin()
{
    TrackEvents<TrackerAddFiveMovesInChainEvent>();
}

void AppTrackerController::TrackRegistrate()
{
    TrackEvents<TrackerRegistrationEvent>();
}

void AppTrackerController::TrackLevelCompleteEvents()
{
    TrackEvents<TrackerLevelEvent>();
}

void AppTrackerController::TrackLevelCompleteOnRegDayEvents()
{
    TrackEvents<TrackerLevelOnRegDayEvent>();
    TrackerContinuePlayAfterLost();
}

void AppTrackerController::TrackerContinuePlayAfterLost()
{
    TrackEvents<TrackerContinuePlayAfterLostEvent>();
}

void AppTrackerController::TrackWindowShoppingEvents()
{
    TrackEvents<TrackWindowShoppingEvent>();
}

void AppTrackerController::TrackPurchaseCompletedEvents(const std::string& transactionID, const IAPProduct& iapProduct)
{
    if (!HasInstance())
        return;
    const int environment = engine::KeyValueStore::GetInt(EnvironmentKey, 0);
    const ValidationResult result = iapProduct.validationResult;
    const bool eligible = (result == ValidationResult::SuccessTest && environment == 0) ||
                          (result == ValidationResult::Success && (environment == 0 || environment == 1));
    if (!eligible) {
        engine::Log("adjust 不符合上报条件，屏蔽内购事件 -- 可能是正式版的测试购买");
        return;
    }
    engine::Log("adjust 符合上报条件. Sandbox 测试购买 或生产环境正式购买");
    std::string token;
    if (const auto* mobile = dynamic_cast<const IAPMobileProduct*>(&iapProduct); mobile && Instance()->settings)
        token = Instance()->settings->FindPurchaseToken(mobile->GPKey);
    if (!token.empty()) {
        const double revenue = engine::ParseDouble(engine::ToString(iapProduct.PriceUSD, "F2"));
        platform::Attribution::Current().TrackEvent(
            {.token = token, .revenue = std::pair{revenue, std::string("USD")}, .transactionId = transactionID});
    }
    TrackPurchaseCompletedEvents();
}

void AppTrackerController::TrackPurchaseCompletedEvents()
{
    ++Instance()->purchases;
    TrackEvents<TrackerPurchaseEvent>();
}

void AppTrackerController::TrackAdsWatchedEvents()
{
    if (!HasInstance())
        return;
    ++Instance()->ads;
    TrackEvents<TrackerAdsEvent>();
}

void AppTrackerController::TrackTutorialCompletedEvents()
{
    TrackEvents<TrackerTutorialCompletedEvent>();
}

void AppTrackerController::TrackFacebookLoginEvents()
{
    if (!HasInstance())
        return;
    ++Instance()->logins;
    TrackEvents<TrackerFacebookLoginEvent>();
}

void AppTrackerController::TrackUseBusiness(const Business::BusinessItem& businessItem)
{
    if (!HasInstance())
        return;
    Instance()->lastBusinessItem = &businessItem;
    TrackEvents<TrackerUseBusinessEvent>();
    if (HasInstance())
        Instance()->lastBusinessItem = nullptr;
}

} // namespace AppTracker
