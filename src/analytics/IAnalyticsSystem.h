/*
 * Declares the interface through which game events reach an analytics back end, with one pure
 * virtual call for each kind of report and a pair of calls for a log switch. Data flows one way,
 * as the reports return nothing. Larger reports come as Track records, whose constructors may
 * already have filled in the player's levels; smaller ones come as plain parameters. A record
 * passed by non-const reference can be changed by an implementation, and the change stays in the
 * caller's object.
 */
#pragma once

#include "analytics/TrackData.h"
#include "devtools/bot/LevelStat.h"

#include <string>

/// An analytics system: a component beside the analytics facade that hears every report the facade passes on. The
/// facade calls the operations in this order of declaration; none of them answers anything.
class IAnalyticsSystem {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IAnalyticsSystem() = default;

    virtual void AppOpen() = 0;
    virtual void AccountEntered(const std::string& userId, bool isFB) = 0;
    virtual void SetUserTag(const std::string& userId) = 0;
    virtual void TutorialSequence(const std::string& tutorialStepId) = 0;
    virtual void Purchase(float amount, const std::string& currency, const std::string& productId,
                          const std::string& transactionId) = 0;
    virtual void BuyIAP(TrackBuyIAPData& data) = 0;
    virtual void BuyIAPFail(TrackBuyIAPFailData& data) = 0;
    virtual void Location(TrackLocationData& data) = 0;
    virtual void ConnectToFacebook(int levelId, int levelMatId, int phase, int success, const std::string& refer) = 0;
    virtual void DisconnectFacebook(int levelId, int levelMatId) = 0;
    virtual void RateApp(TrackRateAppData& data) = 0;
    virtual void Ad(const TrackAdData& data) = 0;
    virtual void FunnelEvent(const TrackFunnelEventData& data) = 0;
    virtual void Business(const TrackBusinessData& data) = 0;
    virtual void Shop(const TrackShopData& data) = 0;
    virtual void Training(const TrackTrainingData& data) = 0;
    virtual void Share(const TrackShareData& data) = 0;
    // The match-3 controller refills one record for each report, so copy what is needed later
    // instead of keeping the reference.
    virtual void LevelAttempts(const TrackLevelData& data) = 0;
    virtual void LevelSetup(const TrackLevelData& data) = 0;
    virtual void Unsync(const TrackUnsyncData& data) = 0;
    virtual void AskLives(int livesBalance, TrackFBLivesData& data) = 0;
    virtual void SendLives(TrackFBLivesData& data) = 0;
    // The leading :: names the global LevelStat, apart from this method of the same name.
    virtual void LevelStat(const ::LevelStat::Table& data) = 0;
    virtual void Balance(TrackBalanceData& data) = 0;
    virtual void NPCUnlocked(int characterId, int levelId, const std::string& gifts) = 0;
    virtual void StartBundlesLoading(const TrackBundlesData& data) = 0;
    virtual void EndBundlesLoading(const TrackBundlesData& data) = 0;
    virtual void TryAgainBundlesLoading(const TrackBundlesData& data) = 0;
    virtual void Reward(TrackRewardData& data) = 0;
    virtual void Invite(TrackInviteData& data) = 0;
    virtual void AppPauseTrue(TrackAppPauseTrue& data) = 0;
    virtual void PushPopup(bool accepted, int levelId, bool isDepositor) = 0;
    virtual void Session(int startTime, int endTime, int duration) = 0;
    // The amount comes separately because the record holds the coin balance read when it was
    // built.
    virtual void CoinsSpent(int coinsSpent, TrackCoinsData& data) = 0;
    virtual void CoinsReceived(int coinsReceived, TrackCoinsData& data) = 0;
    virtual void DailyBonus(TrackDailyBonus& data) = 0;
    virtual void Quest(TrackQuestData& data) = 0;

    /// The system's own log switch.
    virtual bool LogEnable() const = 0;
    virtual void SetLogEnable(bool value) = 0;
};
