/*
 * Passes each report from the game to the analytics systems found on the same object, and ties the
 * queue of waiting events to the start, the login and the end of the run. OnStart fills the list
 * and sets the ready flag. After that the static Track methods go through Fan, which reads both
 * and calls one interface method on each system. A few reports also go directly to the back
 * office, outside Fan, and so do not depend on the ready flag.
 */
#include "analytics/AnalyticsController.h"

#include "analytics/AnalyticsSettings.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/IAnalyticsSystem.h"
#include "analytics/backoffice/KelpGamesBackOffice.h"
#include "content/ResourceManager.h"
#include "core/InvokeHelper.h"
#include "engine/data/FileWriter.h"
#include "engine/reflect/Describe.h"
#include "events/daily/DailyBonusController.h"
#include "game/app/AppUtils.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"

ENGINE_TYPE(AnalyticsController, engine::Component);

namespace {

/// From this day of daily bonuses on, funnel events tell nothing new.
constexpr int LastFunnelDay = 4;

} // namespace

AnalyticsController::AnalyticsController() = default;
AnalyticsController::~AnalyticsController() = default;

void AnalyticsController::OnStart()
{
    // The list keeps the component references and not the interface pointers, so Fan can test each
    // one again before it uses it.
    for (const Ref<Component>& component : Owner()->Components())
        if (dynamic_cast<IAnalyticsSystem*>(component.Get()))
            _analyticsList.push_back(component);
    // The count is taken once, so a system added to the object later gets no reports.
    analyticsCount = static_cast<int>(_analyticsList.size());
    _analyticsReady = analyticsCount >= 1;
    engine::Scenes::KeepAcrossScenes(Owner());
    // Switching analytics off only clears the flag that Fan reads. The waiting events are still
    // read and their upload is still planned below. Missing settings leave analytics on.
    if (const auto settings = ResourceManager::GetAnalyticsSettings(); settings && settings->Disable())
        _analyticsReady = false;
    // A save of what was queued before the start has read the file already.
    if (!offlineRead)
        ReadOfflineData();
    ScheduleUpload(FirstUploadSeconds);
    // What waited for the server goes as soon as the game is logged in again, not at the next beat.
    GameServer::Instance().LoginFinished.Add(this, [] { UploadEventInfo(); });
    // Comes after the list and the flag are set, because Fan would otherwise drop this first
    // report.
    AppOpen();
}

void AnalyticsController::OnDestroy()
{
    // The handler was added with `this` as its key, and the same key takes it off here.
    GameServer::Instance().LoginFinished.RemoveAll(this);
    // Writes only if a planned save has not run yet. The instance test keeps a second copy of the
    // component from writing the file, and the base call comes last because it may give up the
    // instance.
    if (saveDue && HasInstance() && Instance() == this)
        SaveOfflineData();
    MonoSingleton::OnDestroy();
}

void AnalyticsController::OnApplicationQuit()
{
    if (HasInstance() && Instance() == this) {
        // Saves whether or not a save is due. It only hands the work to the writer's thread, which
        // is why the flush has to follow it.
        SaveOfflineData();
        // The run ends after the quit notice.
        engine::FileWriter::Flush();
    }
    MonoSingleton::OnApplicationQuit();
}

// Calls `call` once for each live system, in the order of the list. Without an instance, or when
// not ready, it does nothing. The try block sits inside the loop, so if the second of three
// systems throws a std::exception, the third still gets the report.
template <class Call>
void AnalyticsController::Fan(Call call)
{
    if (!HasInstance())
        return;
    const Ref<AnalyticsController> self = Instance();
    if (!self->_analyticsReady)
        return;
    for (int i = 0; i < self->analyticsCount; ++i)
        if (const Ref<Component>& system = self->_analyticsList[i])
            try {
                // The cast cannot give null, since OnStart listed only components that passed the
                // same cast.
                call(*dynamic_cast<IAnalyticsSystem*>(system.Get()));
            } catch (const std::exception& error) {
                // A report that cannot be made must not stop what the game was doing.
                engine::LogWarning("[AnalyticsController] {} failed: {}", system->Type().Name(), error.what());
            }
}

void AnalyticsController::AppOpen()
{
    Fan([](IAnalyticsSystem& system) { system.AppOpen(); });
}

void AnalyticsController::SetUserTag(const std::string& userTag)
{
    Fan([&](IAnalyticsSystem& system) { system.SetUserTag(userTag); });
}

void AnalyticsController::TrackGameStarted()
{
    // Fan makes the same test, but making it here first avoids fetching the tag and the Facebook
    // state when nobody would receive them. Both are read once, so all systems get the same
    // values.
    if (!HasInstance() || !Instance()->_analyticsReady)
        return;
    const std::string userTag = AppUtils::GetUserTag();
    const bool facebook = FacebookActions::IsFacebookLoggedIn();
    Fan([&](IAnalyticsSystem& system) { system.AccountEntered(userTag, facebook); });
}

void AnalyticsController::TrackAccountCreated()
{
    if (!HasInstance() || !Instance()->_analyticsReady)
        return;
    const std::string userTag = AppUtils::GetUserTag();
    // Reported as the same AccountEntered call as a game start, with the Facebook argument fixed
    // to false.
    Fan([&](IAnalyticsSystem& system) { system.AccountEntered(userTag, false); });
}

void AnalyticsController::TutorialStep(const std::string& tutorialId)
{
    Fan([&](IAnalyticsSystem& system) { system.TutorialSequence(tutorialId); });
}

void AnalyticsController::TrackIAP(const TrackBuyIAPData& data)
{
    // The stores' currencies differ; the back office counts every purchase in dollars.
    const std::string& productId = data.iapProduct;
    // The systems write the loaded level's version into the record.
    TrackBuyIAPData record = data;
    // All systems share one record, so a later one sees what an earlier one wrote into it. BuyIAP
    // and Purchase are one call for Fan: if BuyIAP throws, that system's Purchase is skipped, and
    // the next system still gets both.
    Fan([&](IAnalyticsSystem& system) {
        system.BuyIAP(record);
        system.Purchase(data.price, "USD", productId, data.transactionId);
    });
    // Runs even if Fan reached no system, and comes after it so that the record holds what the
    // systems wrote.
    AppBackofficeAnalyticsController::Purchase(record);
}

void AnalyticsController::TrackIAPFail(const TrackBuyIAPFailData& data)
{
    // The copy gives the systems a record that is not const, and the caller's data stays as it
    // was. The same holds for the other methods that copy into `record`.
    TrackBuyIAPFailData record = data;
    Fan([&](IAnalyticsSystem& system) { system.BuyIAPFail(record); });
}

void AnalyticsController::TrackLocation(const TrackLocationData& data)
{
    TrackLocationData record = data;
    Fan([&](IAnalyticsSystem& system) { system.Location(record); });
}

void AnalyticsController::TrackConnectToFacebook(int levelId, int levelMatId, int phase, int success,
                                                 const std::string& refer)
{
    Fan([&](IAnalyticsSystem& system) { system.ConnectToFacebook(levelId, levelMatId, phase, success, refer); });
}

void AnalyticsController::TrackDisconnectFacebook(int levelId, int levelMatId)
{
    Fan([&](IAnalyticsSystem& system) { system.DisconnectFacebook(levelId, levelMatId); });
}

void AnalyticsController::TrackRateApp(const TrackRateAppData& data)
{
    TrackRateAppData record = data;
    Fan([&](IAnalyticsSystem& system) { system.RateApp(record); });
}

void AnalyticsController::TrackAd(const TrackAdData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.Ad(data); });
}

void AnalyticsController::TrackFunnelEvent(const TrackFunnelEventData& data, bool forceupload)
{
    // Day 3 still reports and day 4 does not, unless the upload is forced. Without a daily bonus
    // controller there is no day to test, and the event is passed on.
    if (DailyBonusController::HasInstance() && DailyBonusController::Instance()->day >= LastFunnelDay && !forceupload) {
        engine::Log("留存超过2天，不再打点");
        return;
    }
    Fan([&](IAnalyticsSystem& system) { system.FunnelEvent(data); });
}

void AnalyticsController::TrackBusiness(const TrackBusinessData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.Business(data); });
}

void AnalyticsController::TrackShop(const TrackShopData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.Shop(data); });
}

void AnalyticsController::TrackTraining(const TrackTrainingData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.Training(data); });
}

void AnalyticsController::TrackShare(const TrackShareData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.Share(data); });
}

void AnalyticsController::TrackLevelSetup(const TrackLevelData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.LevelSetup(data); });
    // Outside Fan, so the back office hears of the level start even when analytics is not ready.
    AppBackofficeAnalyticsController::ProgressStart(0, data);
}

void AnalyticsController::TrackLevelAttempts(const TrackLevelData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.LevelAttempts(data); });
}

void AnalyticsController::TrackLevelComplete(const TrackLevelData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.LevelAttempts(data); });
}

void AnalyticsController::TrackUnsync(const TrackUnsyncData& data)
{
    // `Fan` already steps over a system that has gone.
    Fan([&](IAnalyticsSystem& system) { system.Unsync(data); });
}

void AnalyticsController::TrackAskLives(int livesBalance, const TrackFBLivesData& data)
{
    TrackFBLivesData record = data;
    Fan([&](IAnalyticsSystem& system) { system.AskLives(livesBalance, record); });
}

void AnalyticsController::TrackSendLives(const TrackFBLivesData& data)
{
    TrackFBLivesData record = data;
    Fan([&](IAnalyticsSystem& system) { system.SendLives(record); });
}

// The leading `::` is needed because inside this class LevelStat names the method and hides the
// type. TrackDailyBonus below needs it for the same reason.
void AnalyticsController::LevelStat(const ::LevelStat::Table& data)
{
    Fan([&](IAnalyticsSystem& system) { system.LevelStat(data); });
}

void AnalyticsController::TrackBalance(const TrackBalanceData& data)
{
    TrackBalanceData record = data;
    Fan([&](IAnalyticsSystem& system) { system.Balance(record); });
}

void AnalyticsController::TrackStartBundlesLoading(const TrackBundlesData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.StartBundlesLoading(data); });
}

void AnalyticsController::TrackEndBundlesLoading(const TrackBundlesData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.EndBundlesLoading(data); });
}

void AnalyticsController::TrackTryAgainBundlesLoading(const TrackBundlesData& data)
{
    Fan([&](IAnalyticsSystem& system) { system.TryAgainBundlesLoading(data); });
}

void AnalyticsController::TrackInviteFriends(const TrackInviteData& data)
{
    TrackInviteData record = data;
    Fan([&](IAnalyticsSystem& system) { system.Invite(record); });
}

void AnalyticsController::AppPauseTrue(const TrackAppPauseTrue& data)
{
    TrackAppPauseTrue record = data;
    Fan([&](IAnalyticsSystem& system) { system.AppPauseTrue(record); });
}

void AnalyticsController::TrackPushPopup(bool accepted, int levelId, bool isDepositor)
{
    Fan([&](IAnalyticsSystem& system) { system.PushPopup(accepted, levelId, isDepositor); });
}

// The amount travels beside the record and not in it, as in TrackCoinsReceived, so a system must
// take both to know the sum.
void AnalyticsController::TrackCoinsSpent(int coins, const TrackCoinsData& data)
{
    TrackCoinsData record = data;
    Fan([&](IAnalyticsSystem& system) { system.CoinsSpent(coins, record); });
}

void AnalyticsController::TrackCoinsReceived(int coins, const TrackCoinsData& data)
{
    TrackCoinsData record = data;
    Fan([&](IAnalyticsSystem& system) { system.CoinsReceived(coins, record); });
}

void AnalyticsController::TrackDailyBonus(const ::TrackDailyBonus& data)
{
    ::TrackDailyBonus record = data;
    Fan([&](IAnalyticsSystem& system) { system.DailyBonus(record); });
}

void AnalyticsController::TrackQuestComplete(const TrackQuestData& data)
{
    TrackQuestData record = data;
    Fan([&](IAnalyticsSystem& system) { system.Quest(record); });
    // Gets the shared copy after the systems have had it, including anything they changed in it.
    AppBackofficeAnalyticsController::ProgressQuestFinish(record);
}

void AnalyticsController::TrackQuestStarted(const TrackQuestData& data)
{
    // Goes to the back office alone; no system in the list is told that a quest started.
    AppBackofficeAnalyticsController::ProgressQuestStart(data);
}

void AnalyticsController::NewUserEvent(const std::string& eventName, int /*step*/)
{
    // Only the name is sent: `step` is ignored and no parameters go along, so steps must differ in
    // their event names to be told apart.
    KelpGamesBackOfficeSDK::KelpGamesBackOffice::SendEvent(eventName, nullptr, false);
}
