#pragma once

#include "analytics/TrackData.h"
#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "devtools/bot/LevelStat.h"

/// The one way by which the game reports analytics. While it does not exist, reports go nowhere.
class AnalyticsController : public MonoSingleton<AnalyticsController> {
public:
    static void NewUserEvent(const std::string& /*eventName*/, int /*step*/) { Pending(); }
    static void SetUserTag(const std::string& /*userTag*/) { Pending(); }
    static void TrackGameStarted() { Pending(); }
    /// Nothing listens for this one.
    static void TrackGameLoaded(int /*levelID*/) {}
    static void TrackBalance(const TrackBalanceData&) { Pending(); }
    static void TutorialStep(const std::string& /*tutorialId*/) { Pending(); }
    static void TrackBusiness(const TrackBusinessData&) { Pending(); }
    static void TrackShop(const TrackShopData&) { Pending(); }
    static void TrackLocation(const TrackLocationData&) { Pending(); }
    static void TrackTraining(const TrackTrainingData&) { Pending(); }
    static void TrackQuestComplete(const TrackQuestData&) { Pending(); }
    static void TrackCoinsSpent(int /*coins*/, const TrackCoinsData&) { Pending(); }
    static void TrackCoinsReceived(int /*coins*/, const TrackCoinsData&) { Pending(); }
    static void GoldBalance(int /*coins*/, int /*time*/) {}
    static void GoldSpend(int /*coins*/, int /*time*/) {}
    static void TrackIAPFail(const TrackBuyIAPFailData&) { Pending(); }
    /// A purchase that went through, with its price in dollars and its transaction.
    static void TrackIAP(const TrackBuyIAPData&) { Pending(); }
    static void TrackConnectToFacebook(int /*levelId*/, int /*levelMatId*/, int /*phase*/, bool /*success*/,
                                       const std::string& /*refer*/)
    {
        Pending();
    }
    static void TrackDisconnectFacebook(int /*levelId*/, int /*levelMatId*/) { Pending(); }
    static void TrackRateApp(const TrackRateAppData&) { Pending(); }
    static void TrackUnsync(const TrackUnsyncData&) { Pending(); }
    static void TrackFunnelEvent(const TrackFunnelEventData&, bool /*forceupload*/) { Pending(); }
    static void TrackStartBundlesLoading(const TrackBundlesData&) { Pending(); }
    static void TrackEndBundlesLoading(const TrackBundlesData&) { Pending(); }
    static void TrackTryAgainBundlesLoading(const TrackBundlesData&) { Pending(); }
    static void AppPauseTrue(const TrackAppPauseTrue&) { Pending(); }
    /// Checks the connection, then uploads what is waiting.
    static void UploadEventInfoForce() { Pending(); }
    /// Writes the events that wait for a connection to their file.
    static void SaveOfflineData() { Pending(); }
    static void LevelStat(const ::LevelStat::Table& /*data*/) { Pending(); }
};
