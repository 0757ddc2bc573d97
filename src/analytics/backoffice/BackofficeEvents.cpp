// The back-office events of the economy, the town, the social side, sessions and loading.

#include "analytics/backoffice/CustomParams.h"
#include "analytics/backoffice/KelpGamesBackofficeAnalyticsSystem.h"
#include "engine/base/Log.h"
#include "engine/data/Format.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/records/LevelBalance.h"

namespace KelpGamesBackOfficeSDK {

namespace {

using System = KelpGamesBackofficeAnalyticsSystem;

std::shared_ptr<CustomParams> NewBag()
{
    return std::make_shared<CustomParams>();
}

/// How a new value stands to an old one.
const char* Compare(int oldValue, int newValue)
{
    return newValue == oldValue ? "equal" : newValue < oldValue ? "less" : "higher";
}

/// A level-complete advertisement watched on the level screen belongs to the level just played.
int AdLevelId(const TrackAdData& data)
{
    const bool inLevel = SceneLoader::HasInstance() &&
                         SceneLoader::Instance()->CurrentSceneName.find("Match3Scene") != std::string::npos;
    const bool levelComplete = data.sourceTypeId.find("OnLevelCompleteChestAd") != std::string::npos ||
                               data.sourceTypeId.find("OnLevelCompleteCoinAd") != std::string::npos;
    return inLevel && levelComplete ? data.levelId - 1 : data.levelId;
}

void PutCoins(CustomParams& p, const char* amountKey, int amount, TrackCoinsData& data)
{
    p.PutString("item_id", data.itemId);
    p.PutString("category_id", data.categoryId);
    p.PutInt(amountKey, amount);
    System::PutLevelPlace(p, data.levelId, data.levelVer, data.levelMatId);
    p.PutInt("coins_balance", data.coinsBalance);
    p.PutString("gameversion", AppUtils::GetGameVersion());
}

void PutShopButtons(CustomParams& p, int refBooster, bool golds, bool goToShop, int shopOpenTime, bool moreButton)
{
    p.PutInt("RefBooster", refBooster);
    p.PutInt("BtnGolds", golds);
    p.PutInt("BtnGoToShop", goToShop);
    p.PutInt("UIShopOpenTime", shopOpenTime);
    p.PutInt("ShopMoreBtn", moreButton);
}

void PutLives(CustomParams& p, TrackFBLivesData& data, int abRuns)
{
    p.PutInt("level_id", data.levelId);
    for (int i = 0; i < abRuns; ++i)
        System::PutABTest(p, data.levelId);
    System::PutLevelVersion(p, data.levelVer);
    p.PutInt("level_mat_id", data.levelMatId);
    System::PutCurrencies(p, "currency{0}", data.currency);
    p.PutInt("is_depositor", data.isDepositor);
    p.PutInt("selected", data.selectedFriendsCount);
    p.PutInt("friends", data.totalFriendsCount);
}

void PutBundles(CustomParams& p, const TrackBundlesData& data, bool ended)
{
    p.PutString("build_version", data.buildVersion);
    if (ended) {
        p.PutInt("duration", data.duration);
        p.PutInt("end_time", data.endTime);
    }
    p.PutString("environment", data.environment);
    p.PutString("major_bundle_version", data.majorBundleVersion);
}

} // namespace

// Coins, purchases, rewards and advertisements.

void System::CoinsSpent(int coinsSpent, TrackCoinsData& data)
{
    auto paras = NewBag();
    PutCoins(*paras, "coins_spent", coinsSpent, data);
    CustomEvent("coins_spent", paras);
}

void System::CoinsReceived(int coinsReceived, TrackCoinsData& data)
{
    auto paras = NewBag();
    PutCoins(*paras, "coins_received", coinsReceived, data);
    CustomEvent("coins_received", paras);
}

void System::BuyIAP(TrackBuyIAPData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("purchase_name", data.purchaseName);
    p.PutString("timelocal", LocalTime());
    p.PutString("price", engine::ToString(data.price, "0.00"));
    PutLevelPlace(p, data.levelId, data.levelVer, data.levelMatId);
    p.PutString("source_type_id", data.sourceTypeId);
    p.PutString("source_id", data.sourceId);
    PutCurrencies(p, "pre_curr{0}", data.preCurrencyBalance);
    PutCurrencies(p, "post_curr{0}", data.postCurrencyBalance);
    p.PutInt("friends", data.friendsCount);
    p.PutInt("new_depositor", data.newDepositor);
    PutShopButtons(p, data.RefBooster, data.BtnGolds, data.BtnGoToShop, data.UIShopOpenTime, data.ShopMoreBtn);
    p.PutString("gameversion", AppUtils::GetGameVersion());
    CustomEvent("BuyIAP", paras);
}

void System::BuyIAPFail(TrackBuyIAPFailData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("purchase_name", data.purchaseName);
    p.PutDouble("price", data.price);
    p.PutInt("level_id", data.levelId);
    PutABTest(p, data.levelId);
    PutLevelVersion(p, data.levelVer);
    p.PutString("source_type_id", data.sourceTypeId);
    p.PutString("source_id", data.sourceId);
    PutCurrencies(p, "pre_curr{0}", data.curCurrencyBalance);
    p.PutInt("friends", data.friendsCount);
    p.PutString("reason", data.reason);
    PutShopButtons(p, data.RefBooster, data.BtnGolds, data.BtnGoToShop, data.UIShopOpenTime, data.ShopMoreBtn);
    p.PutString("gameversion", AppUtils::GetGameVersion());
    CustomEvent("BuyIAP_Fail", paras);
}

void System::Balance(TrackBalanceData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    PutLevelPlace(p, data.levelId, data.levelVer, data.levelMatId);
    PutCurrencies(p, "currency{0}", data.currency);
    for (const auto& [booster, count] : data.booster)
        p.PutInt("booster_" + engine::EnumName(booster), count);
    p.PutInt("friends", data.totalFriendsCount);
    p.PutInt("is_depositor", data.isDepositor);
    CustomEvent("balance", paras);
}

void System::Shop(const TrackShopData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("item_id", data.itemId);
    p.PutInt("spent", data.spentCount);
    p.PutString("curr_type", engine::EnumName(data.currencyType));
    p.PutString("category_id", data.categoryId);
    CustomEvent("shop", paras);
}

void System::Reward(TrackRewardData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("reward_id", data.rewardId);
    p.PutString("category_id", data.categoryId);
    p.PutString("source_type_id", data.sourceTypeId);
    p.PutInt("amount", data.amount);
    PutLevelPlace(p, data.levelId, data.levelVer, data.levelMatId);
    CustomEvent("reward", paras);
}

void System::DailyBonus(TrackDailyBonus& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutInt("day", data.day);
    PutLevelPlace(p, data.levelId, data.levelVer, data.levelMatId);
    CustomEvent("daily_bonus", paras);
}

void System::Ad(const TrackAdData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("usertag", AppUtils::GetUserTag());
    p.PutString("timelocal", LocalTime());
    p.PutString("target", data.target);
    p.PutInt("end", data.end);
    p.PutString("reward_type", data.rewardType);
    p.PutInt("reward", data.rewardCount);
    p.PutString("source_type_id", data.sourceTypeId);
    p.PutInt("is_depositor", data.isDepositor);
    p.PutInt("coinbalance", data.coinBalance);
    p.PutInt("level_id", AdLevelId(data));
    PutABTest(p, data.levelId);
    p.PutInt("level_ver", data.levelVer);
    p.PutInt("level_mat_id", data.levelMatId);
    p.PutInt("watchlimits", data.watchLimits);
    p.PutString("gameversion", data.gameversion);
    CustomEvent("ad", paras);
}

// Town, quests and tutorial.

void System::TutorialSequence(const std::string& tutorialStepId)
{
    auto paras = NewBag();
    paras->PutString("tutorial_step_id", tutorialStepId);
    CustomEvent("tutor_seq", paras);
}

void System::Location(TrackLocationData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("location_id", data.locationId);
    p.PutString("action_id", data.actionId);
    PutLevelPlace(p, data.levelId, data.levelVer, data.levelMatId);
    CustomEvent("location", paras);
}

void System::Quest(TrackQuestData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("task_id", data.taskId);
    p.PutString("task_type", data.taskType);
    p.PutString("task_action_id", data.taskActionId);
    PutCurrencies(p, "curr_spent{0}", data.currencySpent);
    p.PutInt("level_id", data.levelId);
    PutABTest(p, data.levelId);
    PutABTest(p, data.levelId);
    PutLevelVersion(p, data.levelVer);
    p.PutInt("level_mat_id", data.levelMatId);
    PutCurrencies(p, "curr_bal{0}", data.currencyBalance);
    p.PutInt("location_unlocked", data.locationUnlocked);
    CustomEvent("event_quest", paras);
}

void System::Business(const TrackBusinessData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("business_id", data.businessId);
    p.PutString("action_id", data.actionId);
    p.PutInt("business_level", data.level);
    PutCurrencies(p, "curr_spent{0}", data.currencySpent);
    CustomEvent("business", paras);
}

void System::Training(const TrackTrainingData& data)
{
    auto paras = NewBag();
    paras->PutString("training_id", data.trainingId);
    paras->PutString("action_id", data.actionId);
    CustomEvent("training", paras);
}

void System::NPCUnlocked(int characterId, int levelId, const std::string& gifts)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("usertag", AppUtils::GetUserTag());
    p.PutInt("scrap_id", characterId);
    p.PutInt("scrap_unlocklvl", levelId);
    PutABTest(p, levelId);
    // There is no record to fall back on.
    int noVersion = 0;
    PutLevelVersion(p, noVersion);
    p.PutString("gifts", gifts);
    CustomEvent("npcunlocked", paras);
}

// Social.

void System::ConnectToFacebook(int levelId, int levelMatId, int phase, int success, const std::string& refer)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutInt("level_id", levelId);
    p.PutString("usertag", AppUtils::GetUserTag());
    p.PutInt("level_mat_id", levelMatId);
    p.PutInt("phase", phase);
    p.PutInt("success", success);
    p.PutString("refer", refer);
    CustomEvent("Connect_to_Facebook", paras);
}

void System::DisconnectFacebook(int levelId, int levelMatId)
{
    auto paras = NewBag();
    paras->PutInt("level_id", levelId);
    paras->PutInt("level_mat_id", levelMatId);
    paras->PutString("usertag", AppUtils::GetUserTag());
    CustomEvent("fb_disconnect", paras);
}

void System::RateApp(TrackRateAppData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("screen_source", data.screenSource);
    p.PutString("trig_by", data.triggeredBy);
    p.PutInt("level_id", data.levelId);
    PutABTest(p, data.levelId);
    PutLevelVersion(p, data.levelVer);
    CustomEvent("rate_app", paras);
}

void System::Share(const TrackShareData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("share_type", data.type);
    p.PutString("screen_source", data.screenSource);
    p.PutString("trig_by", data.triggeredBy);
    p.PutString("url", data.url);
    CustomEvent("share", paras);
}

void System::Invite(TrackInviteData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutInt("selected", data.selectedFriendsCount);
    p.PutString("screen_source", data.screenSource);
    p.PutString("trig_by", data.triggeredBy);
    PutCurrencies(p, "currency{0}", data.currency);
    p.PutInt("level_id", data.levelId);
    PutABTest(p, data.levelId);
    PutLevelVersion(p, data.levelVer);
    p.PutInt("lives_balance", data.livesBalance);
    p.PutInt("is_depositor", data.isDepositor);
    CustomEvent("invite", paras);
}

void System::AskLives(int livesBalance, TrackFBLivesData& data)
{
    auto paras = NewBag();
    PutLives(*paras, data, 1);
    paras->PutInt("lives_balance", livesBalance);
    CustomEvent("ask_lives", paras);
}

void System::SendLives(TrackFBLivesData& data)
{
    auto paras = NewBag();
    PutLives(*paras, data, 2);
    CustomEvent("send_lives", paras);
}

void System::PushPopup(bool accepted, int levelId, bool isDepositor)
{
    auto paras = NewBag();
    paras->PutInt("accept", accepted);
    paras->PutInt("level_id", levelId);
    paras->PutInt("is_depositor", isDepositor);
    CustomEvent("push_popup", paras);
}

// Sessions, app state, save conflicts and loading.

void System::FunnelEvent(const TrackFunnelEventData& data)
{
    engine::Log("KelpGamesBackofficeAnalyticsSystem funnel {} at {} s", data.milestone, data.onlinetime);
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("deviceid", data.deviceid);
    p.PutString("usertag", data.usertag);
    p.PutString("milestone", data.milestone);
    p.PutString("timelocal", LocalTime());
    p.PutInt("day", data.days);
    p.PutInt("onlinetime", data.onlinetime);
    p.PutString("scene_name", data.scene_name);
    p.PutString("ui_id", data.ui_id);
    p.PutString("gameversion", data.gameversion);
    CustomEvent("funnel", paras);
}

void System::Session(int startTime, int endTime, int duration)
{
    auto paras = NewBag();
    paras->PutInt("start_time", startTime);
    paras->PutInt("end_time", endTime);
    paras->PutInt("duration", duration);
    CustomEvent("session", paras);
}

void System::AppPauseTrue(TrackAppPauseTrue& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutString("scene_name", data.scene_name);
    p.PutString("ui_id", data.ui_id);
    p.PutInt("is_ad", data.is_ad);
    p.PutString("leftTime", data.leftTime);
    p.PutInt("currentLevel", data.levelId);
    PutABTest(p, data.levelId);
    PutABTest(p, data.levelId);
    PutLevelVersion(p, data.levelVer);
    p.PutInt("currentCoins", data.currentCoins);
    p.PutInt("isInfiniteLives", data.isInfiniteLives);
    p.PutInt("currentLives", data.currentLives);
    p.PutInt("inboxLives", data.inboxLives);
    p.PutInt("winningStreak", data.winningStreak);
    p.PutInt("losingStreak", data.losingStreak);
    p.PutInt("dod", data.degreeOfDifficulties);
    p.PutString("gameVersion", data.gameVersion);
    p.PutString("dailyQuestProgress", data.dailyQuestProgress);
    CustomEvent("PauseUI", paras);
}

void System::Unsync(const TrackUnsyncData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutInt("level_id_last", data.levelIdOld);
    p.PutInt("level_id_new", data.levelIdNew);
    p.PutInt("level_mat_id_last", data.levelMatIdOld);
    p.PutInt("level_mat_id_new", data.levelMatIdNew);
    PutCurrencies(p, "currency{0}_last", data.currencyOld);
    PutCurrencies(p, "currency{0}_new", data.currencyNew);
    p.PutString("unsync_coins", Compare(data.currencyOld.Get(SoftCurrencyType::Coins, 0),
                                        data.currencyNew.Get(SoftCurrencyType::Coins, 0)));
    p.PutString("unsync_level_main", Compare(data.levelIdOld, data.levelIdNew));
    p.PutInt("is_depositor", data.isDepositor);
    CustomEvent("unsync", paras);
}

void System::StartBundlesLoading(const TrackBundlesData& data)
{
    auto paras = NewBag();
    PutBundles(*paras, data, false);
    paras->PutInt("start_time", data.startTime);
    paras->PutString("system_language", data.systemLanguage);
    CustomEvent("StartBundlesLoading", paras);
}

void System::EndBundlesLoading(const TrackBundlesData& data)
{
    auto paras = NewBag();
    PutBundles(*paras, data, true);
    paras->PutInt("start_time", data.startTime);
    paras->PutString("system_language", data.systemLanguage);
    CustomEvent("EndBundlesLoading", paras);
}

void System::TryAgainBundlesLoading(const TrackBundlesData& data)
{
    auto paras = NewBag();
    PutBundles(*paras, data, false);
    CustomEvent("TryAgainBundlesLoading", paras);
}

} // namespace KelpGamesBackOfficeSDK
