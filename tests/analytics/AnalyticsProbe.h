/*
 * Turns analytics calls into text that a test can compare. An override passes its operation name,
 * in some cases with a few arguments joined by colons, to Note, which puts the probe's label in
 * front and appends the result to one shared list. Level and pause records are also copied whole,
 * so a test can look at fields the text leaves out. The lists are static: they outlive a probe and
 * mix the entries of several, so a test has to clear what it reads before it starts.
 */
#pragma once

#include "analytics/IAnalyticsSystem.h"
#include "core/Basics.h"

/// An analytics system that writes each call it hears, as "NAME.Operation", to a list that the test reads.
class AnalyticsProbe : public engine::Component, public IAnalyticsSystem {
public:
    // Kept in call order across all probes, so back() is the latest call whichever probe heard it.
    static inline std::vector<std::string> calls;
    /// The level records, as they were when reported.
    static inline std::vector<TrackLevelData> levels;
    // Copies, because AppPauseTrue gets a reference to a record its caller may still change.
    static inline std::vector<TrackAppPauseTrue> pauses;
    // Tells probes apart in the shared list: with "B" here, AppOpen is noted as "B.AppOpen".
    std::string label = "A";

    void AppOpen() override { Note("AppOpen"); }
    void AccountEntered(const std::string& userId, bool isFB) override
    {
        // User "u1" gives "AccountEntered:u1:fb" with isFB set and "AccountEntered:u1" without it.
        Note("AccountEntered:" + userId + (isFB ? ":fb" : ""));
    }
    void SetUserTag(const std::string&) override { Note("SetUserTag"); }
    void TutorialSequence(const std::string& step) override { Note("TutorialSequence:" + step); }
    void Purchase(float, const std::string& currency, const std::string& productId, const std::string&) override
    {
        Note("Purchase:" + currency + ":" + productId);
    }
    void BuyIAP(TrackBuyIAPData&) override { Note("BuyIAP"); }
    void BuyIAPFail(TrackBuyIAPFailData&) override { Note("BuyIAPFail"); }
    void Location(TrackLocationData&) override { Note("Location"); }
    void ConnectToFacebook(int, int, int, int, const std::string&) override { Note("ConnectToFacebook"); }
    void DisconnectFacebook(int, int) override { Note("DisconnectFacebook"); }
    void RateApp(TrackRateAppData&) override { Note("RateApp"); }
    void Ad(const TrackAdData&) override { Note("Ad"); }
    void FunnelEvent(const TrackFunnelEventData& data) override { Note("FunnelEvent:" + data.milestone); }
    void Business(const TrackBusinessData&) override { Note("Business"); }
    void Shop(const TrackShopData&) override { Note("Shop"); }
    void Training(const TrackTrainingData&) override { Note("Training"); }
    void Share(const TrackShareData& data) override
    {
        Note(fmt::format("Share:{}:{}:{}:{}", data.type, data.screenSource, data.triggeredBy, data.url));
    }
    void LevelAttempts(const TrackLevelData& data) override
    {
        // Setups land in the same list as attempts, so levels.back() may be either; the matching
        // entry in calls tells which.
        Note("LevelAttempts");
        levels.push_back(data);
    }
    void LevelSetup(const TrackLevelData& data) override
    {
        Note("LevelSetup");
        levels.push_back(data);
    }
    void Unsync(const TrackUnsyncData&) override { Note("Unsync"); }
    void AskLives(int, TrackFBLivesData&) override { Note("AskLives"); }
    void SendLives(TrackFBLivesData&) override { Note("SendLives"); }
    void LevelStat(const ::LevelStat::Table&) override { Note("LevelStat"); }
    void Balance(TrackBalanceData&) override { Note("Balance"); }
    void NPCUnlocked(int, int, const std::string&) override { Note("NPCUnlocked"); }
    void StartBundlesLoading(const TrackBundlesData&) override { Note("StartBundlesLoading"); }
    void EndBundlesLoading(const TrackBundlesData&) override { Note("EndBundlesLoading"); }
    void TryAgainBundlesLoading(const TrackBundlesData&) override { Note("TryAgainBundlesLoading"); }
    void Reward(TrackRewardData&) override { Note("Reward"); }
    void Invite(TrackInviteData&) override { Note("Invite"); }
    void AppPauseTrue(TrackAppPauseTrue& data) override
    {
        Note("AppPauseTrue");
        pauses.push_back(data);
    }
    void PushPopup(bool accepted, int levelId, bool isDepositor) override
    {
        // fmt writes a bool as a word: (true, 12, false) becomes "PushPopup:true:12:false".
        Note(fmt::format("PushPopup:{}:{}:{}", accepted, levelId, isDepositor));
    }
    void Session(int, int, int) override { Note("Session"); }
    void CoinsSpent(int, TrackCoinsData&) override { Note("CoinsSpent"); }
    void CoinsReceived(int, TrackCoinsData&) override { Note("CoinsReceived"); }
    void DailyBonus(TrackDailyBonus&) override { Note("DailyBonus"); }
    void Quest(TrackQuestData& data) override { Note("Quest:" + data.taskId); }
    // Stays false whatever SetLogEnable is given, as the probe keeps no such state.
    bool LogEnable() const override { return false; }
    void SetLogEnable(bool) override {}

private:
    void Note(const std::string& call) { calls.push_back(label + "." + call); }
};
