#include "game/GameController.h"

#include "content/AssetBundlesLoader.h"
#include "content/bundles/BackGroundBundlesLoader.h"
#include "core/DateTimeUtils.h"
#include "core/Pending.h"
#include "cutscenes/ActionManager.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "events/EventController.h"
#include "game/notifications/GameNotificationsManager.h"
#include "game/settings/GameSettings.h"
#include "platform/Device.h"
#include "player/RepairSaveManager.h"
#include "player/StorageController.h"
#include "player/boosters/LevelBoostersSettingsPack.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/save/SaveUserData.h"
#include "quests/fue/FUEController.h"
#include "server/GameServer.h"
#include "server/services/IGameCenter.h"
#include "social/inbox/RequestsManager.h"
#include "town/LocationController.h"
#include "town/business/BuildManager.h"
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
    Scenes::KeepAcrossScenes(Owner());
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
    GameSpeed = KeyValueStore::GetFloat("gamespeed", 1);
    if (StorageController::Instance()->HasProgress())
        onlineTimeStart = StorageController::Instance()->Data().userData.onlineTime;
    AddEvent();
    Pending(); // Starts the town's features, and takes over the first `Reset` from `CreatePersistentManagers`.
}

void GameController::Reset()
{
    const auto storage = StorageController::Instance();
    storage->WaitForReapply = true;
    gameStarted = false;
    Log("1006 ===...GameController Reset");
    fue = std::make_shared<FUEController>();
    locations = std::make_shared<LocationController>();
    GetUserProgress();

    Pending(); // Makes the other controllers of the town, and after the save has been applied wakes them.
    RequestsManager::CreateInstance(true);
    uiNotifications = std::make_shared<::UINotificationController>();

    storage->Data().Apply();
    storage->Data().Update();
    GameServer::Instance().UploadSave(storage->data, false);
    if (IsMatch3LevelWasStarted()) {
        Match3LevelStarted(false);
        TrySubstractHeart();
    }
    gameStarted = true;
    absenceTime = DateTimeUtils::GetCurrentTime() - storage->GetLastSessionTime();
    UpdateCurrencyChanged();

    repairSaveManager = std::make_shared<::RepairSaveManager>();
    if (!ActionManager::IsRunning())
        repairSaveManager->RepairSave();
    storage->WaitForReapply = false;

    ProgressData& progress = GetProgress();
    const int reached = std::min(gameSettings->GetMaxMatch3Level(Match3Type::Default, ""), progress.Match3Level);
    progress.MaxMatch3Level = std::max(progress.MaxMatch3Level, reached);
}

void GameController::UpdateGame()
{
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
    StorageController::Instance()->ReadAll();
    InvokeProgressLoaded({});
}

void GameController::InvokeProgressLoaded(const GameEventArgs& args)
{
    if (!ProgressLoaded.IsEmpty())
        Log("GameController: the progress is loaded");
    ProgressLoaded.Raise(args);
}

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
    std::erase_if(_userInput, [](const UserInput& input) { return input.key.empty(); });
    const auto found = std::ranges::find(_userInput, key, &UserInput::key);
    return found != _userInput.end() ? std::optional(found->name) : std::nullopt;
}

void GameController::SetUserInput(const std::string& key, const std::string& value)
{
    if (key.empty())
        return;
    if (const auto found = std::ranges::find(_userInput, key, &UserInput::key); found != _userInput.end()) {
        found->name = value;
        return;
    }
    _userInput.push_back({key, value});
    StorageController::Instance()->SaveAll(false);
}

void GameController::SoftReset()
{
    buildManager = std::make_shared<Business::BuildManager>();
    if (eventController)
        eventController->Clear();
    UIMainController::Instance()->CloseAllWindowByEscape();
    StorageController::Instance()->WaitForReapply = true;
    _softReset = true;
}

void GameController::ResetData()
{
    Reset();
    _softReset = false;
    if (eventController)
        eventController->Restart();
    OnSoftReset.Raise();
    StorageController::Instance()->WaitForReapply = false;
    StorageController::Instance()->SaveAll(false);
}
