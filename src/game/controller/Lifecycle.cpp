/*
 * Starts the game, rebuilds its controllers around the save, and updates the running timers. Init
 * prepares storage and settings, which Reset needs; OnStart runs Reset if it has not happened yet,
 * then adds the shop, events and reports. Reset reads the save, makes the controllers, applies the
 * save to them, settles an interrupted level and repairs the rest. SoftReset and ResetData do this
 * again in a running game: the first closes what is open and holds back saving, the second reloads
 * and saves.
 */
#include "game/GameController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "analytics/TrackData.h"
#include "content/AssetBundlesLoader.h"
#include "content/bundles/BackGroundBundlesLoader.h"
#include "core/DateTimeUtils.h"
#include "cutscenes/ActionManager.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "events/EventController.h"
#include "events/daily/DailyBonusController.h"
#include "events/daily/DailyQuestController.h"
#include "events/pass/ZephyPassController.h"
#include "events/wheel/UITurnplateWindow.h"
#include "game/notifications/GameNotificationsManager.h"
#include "game/notifications/NotificationsController.h"
#include "game/settings/GameSettings.h"
#include "platform/Device.h"
#include "player/ProgressData.h"
#include "player/RepairSaveManager.h"
#include "player/StorageController.h"
#include "player/boosters/LevelBoostersSettingsPack.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/save/SaveUserData.h"
#include "quests/QuestSystem.h"
#include "quests/fue/FUEController.h"
#include "quests/journal/JournalController.h"
#include "quests/tooltips/TooltipsController.h"
#include "quests/training/TrainingController.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/services/IGameCenter.h"
#include "server/services/SocialServices.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IapController.h"
#include "shop/iap/MobileStorePaymentSystem.h"
#include "shop/offers/SpecialOffersController.h"
#include "social/Achievements.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanFounding.h"
#include "social/inbox/MessagesManager.h"
#include "social/inbox/RequestsManager.h"
#include "social/mail/MailManager.h"
#include "social/ranking/LevelStatsController.h"
#include "social/sharing/SharingManager.h"
#include "town/buildings/LocationController.h"
#include "town/business/BuildManager.h"
#include "town/characters/NPCController.h"
#include "town/map/AnimalAreaController.h"
#include "town/shop/ShopController.h"
#include "ui/badges/UINotificationController.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(GameController, Component);

void GameController::FreeBoosterRate::Describe(engine::TypeBuilder<FreeBoosterRate>& type)
{
    ENGINE_FIELDS(type, BoosterType, Weight, showTime);
}

void GameController::Describe(engine::TypeBuilder<GameController>& type)
{
    ENGINE_FIELDS(type, OnLoseLife, FreeBoosterTypes, gameNotificationsManager);
}

void GameController::Init()
{
    Log("1006  GameController init .... gameObject.name = {}", Name());
    // Keeps this controller alive when the scene changes between town and level.
    Scenes::KeepAcrossScenes(Owner());
    // Storage must exist before Reset, which takes its instance in the first line.
    StorageController::CreateInstance(false);
    _backGroundBundlesLoader = std::make_shared<BackGroundBundlesLoader>();
    gameSettings = ResourceManager::GetGameSettings();
    Log("1006 ===GameSettings ={}", gameSettings->Name());
    boostersSettings = AssetBundlesLoader::GetBoosterSettings("", "BoosterSettings");
    levelBoosterSettings = AssetBundlesLoader::GetLevelBoosterSettingsPack("", "LevelBoostersSettingsPack");
    platform::Device::Current().KeepScreenAwake(gameSettings->ScreenNeverSleep);
    if (GameCenter)
        GameCenter->Init();
}

void GameController::OnStart()
{
    // A speed of 1 is used when none has been stored.
    GameSpeed = KeyValueStore::GetFloat("gamespeed", 1);
    // Tools and tests that make the controller directly have had their first reset already.
    if (!gameStarted)
        Reset();
    // Counted after Reset, because Reset reads the save and would replace a count made earlier.
    StorageController::Instance()->Data().userData.loginCount += 1;
    IapController::CreateInstance(true);
    specialOffers = std::make_shared<SpecialOffersController>();
    eventController = std::make_shared<::EventController>();
    // Reset creates this object, so the assets cannot be loaded before it has run.
    locations->LoadLocationAssets();
    AddEvent();
    if (!notifications)
        notifications = std::make_shared<NotificationsController>();
    NotificationsController::CheckIfNewPlayerIsRecalled();
    NotificationsController::TryScheduleNewPlayerRecallNotifications();
    OnGameReady.Raise();
    ReportStart();
    ChoosePushDefault();
    onlineTimeStart = StorageController::Instance()->Data().userData.onlineTime;
}

// Sends the start-up reports once the save is loaded, since the level and the balance come from
// it. Controllers that may be absent are tested first, so the remaining reports still go out.
void GameController::ReportStart()
{
    AppTrackerController::TrackDayEvents(DateTimeUtils::GetCurrentTime());
    AppTrackerController::TrackSessionEvents();
    InitABTesting();
    if (IapController::HasInstance())
        if (const auto store = IapController::Instance()->MobileStorePaymentSystem())
            store->ProcessPromotedPurchases();
    if (LevelStatsController::HasInstance())
        LevelStatsController::Instance()->TryGetMapLevelStar(true, 1, 0);
    if (AnalyticsController::HasInstance())
        AnalyticsController::TrackGameLoaded(GetMatch3Level());
    const SaveUserData& save = StorageController::Instance()->Data();
    TrackBalanceData balance;
    balance.currency = GetProgress().Currency();
    balance.booster = GetBoosters();
    balance.totalFriendsCount = FacebookActions::GetFacebookFriendsCount();
    balance.isDepositor = save.iapData.IAPHistory.IsDepositor();
    AnalyticsController::TrackBalance(balance);
}

void GameController::ChoosePushDefault()
{
    // Once the player has answered, or the game has chosen, the choice stands.
    if (HasPush() || !TooltipsController::HasInstance())
        return;
    const auto prompt = TooltipsController::Instance()->GetTooltip<TooltipPushEnable>();
    if (!prompt)
        return;
    const LevelCondition& condition = prompt->levelInfo;
    // Push is switched on by default for a player who is already past the level where the prompt
    // would ask. If the prompt belongs to level 10, a player at 10 can still be asked, while one
    // at 11 gets the default. A track that does not exist gives -1 and does not pass a prompt
    // level of 0 or more.
    if (GetMatch3Level(condition.match3TypeKey, condition.match3Type) > condition.match3Level)
        EnablePushNotifications();
}

// Rebuilds the game state from the save. The order matters: read the save, make the controllers,
// apply the save to them, settle what was interrupted, repair, and then let saving go on.
void GameController::Reset()
{
    const auto storage = StorageController::Instance();
    // Holds back saving until the repair below is done, so that a half-built state does not
    // replace the stored one.
    storage->WaitForReapply = true;
    gameStarted = false;
    Log("1006 ===...GameController Reset");
    journal = std::make_shared<JournalController>();
    journal->ReadXml();
    if (!notifications)
        notifications = std::make_shared<NotificationsController>();
    fue = std::make_shared<FUEController>();
    locations = std::make_shared<LocationController>();
    // Reads the save and tells the ProgressLoaded listeners at once, which is before the town
    // controllers are made again.
    GetUserProgress();
    // Taken before the save is refreshed below, which stamps it with the present time.
    const int lastPlayed = storage->GetLastSessionTime();
    // Must come before Apply, which hands the save's data to the objects made here.
    CreateTownControllers();

    storage->Data().Apply();
    storage->Data().Update();
    GameServer::Instance().UploadSave(storage->data, false);
    SharingManager::CreateInstance(true);
    // A level left unfinished, because the game was killed during it, counts as lost. Its save is skipped while
    // saving waits; the next save writes the loss.
    if (IsMatch3LevelWasStarted()) {
        // The period's flag is otherwise first brought up to date by the next frame.
        UpdateInfinityLives();
        Match3LevelStarted(false);
        TrySubstractHeart();
    }
    // A wheel's stop that was paid for in that level and whose prize did not come is settled with it.
    UITurnplateWindow::SettleOwedStop();
    gameStarted = true;
    // The time since the last session, measured from the value kept above; after the refresh the
    // stored time would give almost 0.
    absenceTime = DateTimeUtils::GetCurrentTime() - lastPlayed;
    MessagesManager::Instance()->Init();
    // A player already logged in is only marked as such; the callbacks are needed for a login that
    // is still to come.
    if (FacebookActions::IsFacebookLoggedIn()) {
        GetProgress().EverLoginToFacebook = true;
    } else {
        // A later reset must not have each login or logout handled twice.
        FacebookActions::OnFbLoginCallback.Remove(this, &GameController::OnFbLogin);
        FacebookActions::OnFbLoginCallback.Add(this, &GameController::OnFbLogin);
        FacebookActions::OnFbLogout.Remove(this, &GameController::OnFbLogout);
        FacebookActions::OnFbLogout.Add(this, &GameController::OnFbLogout);
    }
    UpdateCurrencyChanged();
    TooltipsController::CreateInstance(true);

    repairSaveManager = std::make_shared<::RepairSaveManager>();
    // The repair is left out while ActionManager is running. What ran before this reset was
    // stopped in CreateTownControllers.
    if (!ActionManager::IsRunning())
        repairSaveManager->RepairSave();
    // From here saves are written again, now with the applied and repaired data.
    storage->WaitForReapply = false;
    Match3AnalyiticsController::CreateInstance(true);

    ProgressData& progress = GetProgress();
    // Raises the highest level to the one reached, but not past the last that exists. With 500
    // levels, a stored level of 501 and a highest of 480, it becomes 500; a highest level that is
    // already greater is not lowered.
    const int reached = std::min(gameSettings->GetMaxMatch3Level(Match3Type::Default, ""), progress.Match3Level);
    progress.MaxMatch3Level = std::max(progress.MaxMatch3Level, reached);
    ReceiveInviteAward();
    InitClanTourEvent();
}

// Makes the controllers that the save is applied to. Running actions are stopped before the quest
// system is set up, and the animal areas come after it because they read its packs.
void GameController::CreateTownControllers()
{
    // The login asks for the player's profile, and with it the clan and its members, but at the first start of a run
    // it comes before this controller is made: then the controller asks now. A clan founding that a game ended before
    // its answer waits for a profile that comes after the save is read.
    if (const Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
        GameServer::Instance().IsOnline())
        social->TryGetMyProfile(ClanFounding::IsUnsettled());
    LevelStatsController::CreateInstance(true);
    SocialServices::Init();
    Achievements::CreateInstance(true);
    if (ActionManager::IsRunning())
        ActionManager::Stop();
    // A new quest system is read at once too, since the save is applied to it next.
    QuestSystem::CreateInstance(true)->Initialize();
    // The areas follow the packs of the story just read.
    animalAreas = std::make_shared<::AnimalAreaController>();
    animalAreas->LoadFromQuestSystem(*QuestSystem::Instance());
    AdvertisementManager::CreateInstance(true);
    RequestsManager::CreateInstance(true);
    MailManager::CreateInstance(true);
    uiNotifications = std::make_shared<::UINotificationController>();
    ShopController::CreateInstance(true);
    TrainingController::CreateInstance(true);
    DailyBonusController::CreateInstance(true);
    // The statistics list is refreshed only when the controller is first made; a later reset keeps
    // the existing one.
    if (!NPCController::Instance())
        NPCController::CreateInstance(true)->RefreshNPCStatList();
    DailyQuestController::CreateInstance(true);
    ZephyPassController::CreateInstance(true);
}

void GameController::UpdateGame()
{
    // The updates below work on the progress, so they wait until storage exists and holds one.
    if (!StorageController::HasInstance() || !StorageController::Instance()->HasProgress())
        return;
    UpdateInfinityLives();
    UpdateInfinityTimedBooster();
    UpdateHearts();
    UpdatePrevTime();
    UpdateInfinityDoubleCollected();
}

void GameController::GetUserProgress()
{
    // The reading comes before the event, so listeners find the new progress in place.
    StorageController::Instance()->ReadAll();
    InvokeProgressLoaded({});
}

void GameController::InvokeProgressLoaded(const GameEventArgs& args)
{
    if (!ProgressLoaded.IsEmpty())
        Log("GameController: the progress is loaded");
    ProgressLoaded.Raise(args);
}

// Returns the stored progress itself, not a copy, so a change made through it is part of the next
// save. It needs an existing StorageController; IsProgressLoaded can be asked beforehand.
ProgressData& GameController::GetProgress()
{
    return StorageController::Instance()->Progress();
}

bool GameController::IsProgressLoaded()
{
    return StorageController::HasInstance() && StorageController::Instance()->isReady();
}

const Asset<AllGiftsPacks>& GameController::AllGiftsPacks()
{
    // Loaded on the first call and then kept. If loading gives nothing, the next call tries again.
    if (!allGiftsPacks)
        allGiftsPacks = AssetBundlesLoader::GetAllGiftsPacksAsset("", "AllGiftsPacks");
    return allGiftsPacks;
}

const Asset<AllScrapsGiftsPacks>& GameController::AllScrapsGiftsPacks()
{
    if (!allScrapsGiftsPacks)
        allScrapsGiftsPacks = AssetBundlesLoader::GetAllScrapsGiftsPacksAsset("", "AllScrapsGiftsPacks");
    return allScrapsGiftsPacks;
}

std::optional<std::string> GameController::GetUserInput(const std::string& key)
{
    // Entries without a key are dropped before the search, so an empty key finds nothing.
    // SetUserInput refuses such keys as well.
    std::erase_if(_userInput, [](const UserInput& input) { return input.key.empty(); });
    const auto found = std::ranges::find(_userInput, key, &UserInput::key);
    return found != _userInput.end() ? std::optional(found->name) : std::nullopt;
}

void GameController::SetUserInput(const std::string& key, const std::string& value)
{
    if (key.empty())
        return;
    // A changed value is saved at once too, so that a name typed again is not lost to a kill before the next save.
    if (const auto found = std::ranges::find(_userInput, key, &UserInput::key); found != _userInput.end()) {
        // An unchanged value returns early and spares a save.
        if (found->name == value)
            return;
        found->name = value;
    } else {
        _userInput.push_back({key, value});
    }
    StorageController::Instance()->SaveAll(false);
}

// First half of a reset in a running game: it clears events, closes windows and sets _softReset.
// The save is not read again until ResetData runs.
void GameController::SoftReset()
{
    buildManager = std::make_shared<Business::BuildManager>();
    if (eventController)
        eventController->Clear();
    UIMainController::Instance()->CloseAllWindowByEscape();
    // Saving is held from here on, so the state about to be dropped is not written over the save
    // that ResetData will read.
    StorageController::Instance()->WaitForReapply = true;
    _softReset = true;
}

// Second half of the soft reset: reloads everything through Reset and restarts the events that
// SoftReset cleared.
void GameController::ResetData()
{
    Reset();
    // Cleared after Reset, so the request stays marked while the rebuilding runs.
    _softReset = false;
    if (eventController)
        eventController->Restart();
    // Raised when the new controllers exist and the events run again, so listeners can use both.
    OnSoftReset.Raise();
    // Must be false before SaveAll below, as a save asked for while saving waits is skipped.
    StorageController::Instance()->WaitForReapply = false;
    StorageController::Instance()->SaveAll(false);
}
