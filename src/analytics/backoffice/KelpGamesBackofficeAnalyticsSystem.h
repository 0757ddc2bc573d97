#pragma once

#include "analytics/IAnalyticsSystem.h"
#include "core/MonoSingleton.h"

#include <memory>

namespace KelpGamesBackOfficeSDK {

class CustomParams;

/// The analytics system that reports to the makers' back office. It sits beside the analytics facade, turns each
/// report into a fresh parameter bag under a fixed event name, and sends it through the game server when the device
/// and the server are online; otherwise the event waits in the facade's queue. The level events are here, the
/// others in BackofficeEvents.cpp.
class KelpGamesBackofficeAnalyticsSystem : public MonoSingleton<KelpGamesBackofficeAnalyticsSystem>,
                                           public IAnalyticsSystem {
public:
    static void Describe(engine::TypeBuilder<KelpGamesBackofficeAnalyticsSystem>& type);

    void Init() override;

    void AppOpen() override;
    void AccountEntered(const std::string& userId, bool isFB) override;
    void SetUserTag(const std::string& userId) override;
    void TutorialSequence(const std::string& tutorialStepId) override;
    void Purchase(float amount, const std::string& currency, const std::string& productId,
                  const std::string& transactionId) override;
    void BuyIAP(TrackBuyIAPData& data) override;
    void BuyIAPFail(TrackBuyIAPFailData& data) override;
    void Location(TrackLocationData& data) override;
    void ConnectToFacebook(int levelId, int levelMatId, int phase, int success, const std::string& refer) override;
    void DisconnectFacebook(int levelId, int levelMatId) override;
    void RateApp(TrackRateAppData& data) override;
    void Ad(const TrackAdData& data) override;
    void FunnelEvent(const TrackFunnelEventData& data) override;
    void Business(const TrackBusinessData& data) override;
    void Shop(const TrackShopData& data) override;
    void Training(const TrackTrainingData& data) override;
    void Share(const TrackShareData& data) override;
    void LevelAttempts(const TrackLevelData& data) override;
    void LevelSetup(const TrackLevelData& data) override;
    void Unsync(const TrackUnsyncData& data) override;
    void AskLives(int livesBalance, TrackFBLivesData& data) override;
    void SendLives(TrackFBLivesData& data) override;
    void LevelStat(const ::LevelStat::Table& data) override;
    void Balance(TrackBalanceData& data) override;
    void NPCUnlocked(int characterId, int levelId, const std::string& gifts) override;
    void StartBundlesLoading(const TrackBundlesData& data) override;
    void EndBundlesLoading(const TrackBundlesData& data) override;
    void TryAgainBundlesLoading(const TrackBundlesData& data) override;
    void Reward(TrackRewardData& data) override;
    void Invite(TrackInviteData& data) override;
    void AppPauseTrue(TrackAppPauseTrue& data) override;
    void PushPopup(bool accepted, int levelId, bool isDepositor) override;
    void Session(int startTime, int endTime, int duration) override;
    void CoinsSpent(int coinsSpent, TrackCoinsData& data) override;
    void CoinsReceived(int coinsReceived, TrackCoinsData& data) override;
    void DailyBonus(TrackDailyBonus& data) override;
    void Quest(TrackQuestData& data) override;

    bool LogEnable() const override { return logEnable; }
    void SetLogEnable(bool value) override { logEnable = value; }

    /// Sends the event now if it can, else queues it. Only "levelStat" goes out of a build that uploads nothing.
    void CustomEvent(const std::string& eventName, std::shared_ptr<CustomParams> paras, bool testServer = false);
    /// An event without parameters, which only the phone's own analytics service hears.
    void CustomEvent(const std::string& eventName);

    static void AddParam(CustomParams& paras, const std::string& key, int value);
    static void AddParam(CustomParams& paras, const std::string& key, std::int64_t value);
    static void AddParam(CustomParams& paras, const std::string& key, double value);
    static void AddParam(CustomParams& paras, const std::string& key, const std::string& value);

    // The parameters that many events share.

    /// The A/B test's variant and group, when the level lies in the test's range.
    static void PutABTest(CustomParams& paras, int levelId);
    /// "level_ver": the loaded level's balance version when there is one, which the record then takes too, else the
    /// record's.
    static void PutLevelVersion(CustomParams& paras, int& recordVersion);
    /// Where in the game a reward, a quest or a screen happened: "level_id", the A/B test, "level_ver" and
    /// "level_mat_id", in that order.
    static void PutLevelPlace(CustomParams& paras, int levelId, int& recordVersion, int levelMatId);
    /// One integer per currency, its key the pattern with the currency's number plus one in place of "{0}".
    static void PutCurrencies(CustomParams& paras, std::string_view pattern, const TrackCurrencyMap& currencies);
    static void PutCurrencies(CustomParams& paras, std::string_view pattern, const TrackCurrencyIdMap& currencies);
    /// Now on the local clock, as yyyyMMdd_HH-mm-ss.
    static std::string LocalTime();

private:
    bool logEnable = false;
};

} // namespace KelpGamesBackOfficeSDK
