#pragma once

#include "analytics/TrackData.h"
#include "core/MonoSingleton.h"
#include "devtools/bot/LevelStat.h"

#include <memory>

class IAnalyticsSystem;
namespace KelpGamesBackOfficeSDK {
class CustomParams;
}

/// The one way by which the game reports analytics. It passes each report on to the analytics systems that sit
/// beside it on its object, which it finds when it starts; before that, and when it has none or analytics is switched
/// off, reports go nowhere. It also keeps the back-office events that could not leave yet, in memory and in an
/// enciphered file, and uploads them a few at a time. The file also holds the events that the server has not yet
/// answered, and is rewritten at the end of each frame that changes either, on the file writer's thread, so that a
/// killed run loses at most the events of its last moments. Nothing here ever makes its caller wait or fail.
class AnalyticsController : public MonoSingleton<AnalyticsController> {
public:
    using CustomParams = KelpGamesBackOfficeSDK::CustomParams;

    /// A back-office event that waits to be sent.
    struct OfflineInfo {
        std::string InfoEventName;
        bool TestServer = false;
        /// May be empty. While it waits, its texts carry its content.
        std::shared_ptr<CustomParams> InfoParas;
        /// Its entry in the file, made when it was queued; the file is written from these away from the game's thread.
        std::shared_ptr<const std::string> fileEntry;
        /// The user tag of the account that was playing when the event was made; empty before the first login.
        /// The server counts an upload for the account of its session, so only that account's session sends it.
        std::string owner;
    };
    /// The file of waiting events.
    struct AnalyticsOffline {
        int i = 0;
        std::vector<OfflineInfo> data;
    };

    static constexpr int maxlength = 5000;
    static constexpr char OfflineFileName[] = "analyticsOffline.json";
    /// The first upload of waiting events, after the facade starts.
    static constexpr float FirstUploadSeconds = 600;
    /// Between uploads, while fewer than a full batch wait.
    static constexpr float UploadIntervalSeconds = 300;
    static constexpr int UploadBatch = 5;
    /// While events wait for the server client to log in again, the queue asks it to this often, so that they
    /// leave soon after the server is back rather than at the next upload.
    static constexpr float LoginAskSeconds = 15;

    AnalyticsController();
    ~AnalyticsController() override;

    void OnStart() override;
    void OnDestroy() override;
    /// Writes the waiting events before the facade lets go of its instance.
    void OnApplicationQuit() override;

    static void AppOpen();
    static void SetUserTag(const std::string& userTag);
    /// Every entry into the game after a login.
    static void TrackGameStarted();
    static void TrackAccountCreated();
    static void TutorialStep(const std::string& tutorialId);
    static void TrackIAP(const TrackBuyIAPData& data);
    static void TrackIAPFail(const TrackBuyIAPFailData& data);
    static void TrackLocation(const TrackLocationData& data);
    static void TrackConnectToFacebook(int levelId, int levelMatId, int phase, int success, const std::string& refer);
    static void TrackDisconnectFacebook(int levelId, int levelMatId);
    static void TrackRateApp(const TrackRateAppData& data);
    static void TrackAd(const TrackAdData& data);
    /// Dropped from the fourth day of daily bonuses on, unless `forceupload`.
    static void TrackFunnelEvent(const TrackFunnelEventData& data, bool forceupload);
    static void TrackBusiness(const TrackBusinessData& data);
    static void TrackShop(const TrackShopData& data);
    static void TrackTraining(const TrackTrainingData& data);
    static void TrackShare(const TrackShareData& data);
    static void TrackLevelSetup(const TrackLevelData& data);
    static void TrackLevelAttempts(const TrackLevelData& data);
    /// The same report as an attempt: the systems know no other for a finished level.
    static void TrackLevelComplete(const TrackLevelData& data);
    static void TrackUnsync(const TrackUnsyncData& data);
    static void TrackAskLives(int livesBalance, const TrackFBLivesData& data);
    static void TrackSendLives(const TrackFBLivesData& data);
    static void LevelStat(const ::LevelStat::Table& data);
    static void TrackBalance(const TrackBalanceData& data);
    static void TrackStartBundlesLoading(const TrackBundlesData& data);
    static void TrackEndBundlesLoading(const TrackBundlesData& data);
    static void TrackTryAgainBundlesLoading(const TrackBundlesData& data);
    static void TrackInviteFriends(const TrackInviteData& data);
    static void AppPauseTrue(const TrackAppPauseTrue& data);
    static void TrackPushPopup(bool accepted, int levelId, bool isDepositor);
    static void TrackCoinsSpent(int coins, const TrackCoinsData& data);
    static void TrackCoinsReceived(int coins, const TrackCoinsData& data);
    static void TrackDailyBonus(const ::TrackDailyBonus& data);
    static void TrackQuestComplete(const TrackQuestData& data);
    /// Nothing listens for these.
    static void TrackQuestStarted(const TrackQuestData& data);
    static void TrackGameLoaded(int /*levelID*/) {}
    static void GoldBalance(int /*coins*/, int /*time*/) {}
    static void GoldSpend(int /*coins*/, int /*time*/) {}
    template <class Offer>
    static void TrackSpecialOfferPurchase(const Offer& /*offer*/)
    {
    }
    /// A step of a new player's first minutes, straight to the back office whether analytics is ready or not.
    static void NewUserEvent(const std::string& eventName, int step);

    // The waiting events.

    /// Queues an event; the oldest go once more than `maxlength` wait. The file is written later.
    static void EnterOfflineData(const std::string& eventName, std::shared_ptr<CustomParams> paras, bool testServer);
    /// Writes the whole queue to its file, on the file writer's thread.
    static void SaveOfflineData();
    /// Writes the whole queue, with the events under way, and waits until the file holds it: a save that marks an
    /// event as reported must never reach the disk before the event.
    static void SaveOfflineDataNow();
    /// Replaces the queue by what its file holds; the first time, the events queued since the facade was made follow.
    static void ReadOfflineData();
    /// Hands the record to the file writer, which enciphers and writes it.
    static void WriteOfflineDataSaves(const AnalyticsOffline& offline);
    /// Replaces the file of that name in the data folder at once; writes nothing for no bytes.
    static void WriteLocalSaves(std::string_view bytes, const std::string& fileName = OfflineFileName);
    /// Sends a batch if it can, and plans the next upload.
    static void UploadEventInfo();
    /// Sends a batch if it can, now.
    static void UploadEventInfoForce();

    /// An event handed to the server, which the file keeps until the server has answered; 0 without a facade.
    static int Sending(const std::string& eventName, std::shared_ptr<CustomParams> paras, bool testServer);
    /// The server has answered; an event that it did not take goes back to the queue.
    static void Sent(int ticket, bool delivered);

    /// The events that wait, oldest first; empty without a facade.
    static const std::vector<OfflineInfo>& Waiting();
    /// Whether an event of that name, of the account that plays, waits in the queue or its file, or is under way.
    static bool IsWaiting(const std::string& eventName);
    bool IsReady() const { return _analyticsReady; }
    static std::string OfflineFilePath();

private:
    template <class Call>
    static void Fan(Call call);
    /// Hands up to a batch of waiting events to the back office. Returns how many it took.
    static int TakeBatch(const char* before, bool numbered);
    static void ScheduleUpload(float seconds);
    /// Writes the file at the end of the frame, once for all the changes of this one.
    static void SaveSoon();
    /// Has the server client log in again now, and plans the next ask, while events wait for a login.
    static void AskForLogin();
    static void PlanLoginAsk(float seconds);
    /// Queues an event that keeps its owner.
    static void Enqueue(OfflineInfo info);
    /// The account whose session would send an upload now.
    static std::string CurrentOwner();

    std::vector<Ref<Component>> _analyticsList;
    int analyticsCount = 0;
    bool _analyticsReady = false;
    std::vector<OfflineInfo> listOfflineEventInfo;
    /// Events under way to the server, by ticket.
    std::vector<std::pair<int, OfflineInfo>> sending;
    int lastTicket = 0;
    bool saveDue = false;
    /// The file has been read into the queue.
    bool offlineRead = false;
    bool loginAskPlanned = false;
    /// Counts the plans of uploads; only the latest plan runs.
    int uploadPlan = 0;
};
