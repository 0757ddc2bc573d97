/*
 * Takes the game through scene changes, the way back from a finished level and the download of
 * level bundles. The scene event does the town's entry work at once, while the routines wait for
 * windows and singletons that appear later. A level that raises the player's progress triggers a
 * request for the bundle list, whose answer leads to the background load and its completion
 * callback. Popups shown when the list fails carry a retry that starts the same check again.
 */
#include "audio/AudioManager.h"
#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "content/bundles/BackGroundBundlesLoader.h"
#include "content/bundles/UIBackGroundDownloadPopup.h"
#include "core/EventHelper.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/actions/ActionShowGetFacebookAward.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "events/EventController.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/screens/UIGameWindow.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/UIMaxMatch3LevelPopup.h"
#include "match3/screens/hud/HUDController.h"
#include "player/RepairSaveManager.h"
#include "player/StorageController.h"
#include "quests/QuestSystem.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "server/legacy/Server.h"
#include "shop/offers/SpecialOffersController.h"
#include "town/buildings/LocationController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/SavedCharacters.h"
#include "town/map/AmbientSoundPlayerController.h"
#include "town/map/CameraController.h"
#include "ui/layout/UIChangeCanvasRendererMode.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// The result may be null, so each caller tests it before opening the popup.
Ref<UILostConnectionPopup> LostConnection()
{
    return UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION);
}

Ref<UIBackGroundDownloadPopup> DownloadPopup()
{
    return UIMainController::Instance()->GetWindow<UIBackGroundDownloadPopup>(UIBackGroundDownloadPopup::NameId);
}

// The highest level of the default track. It decides when no next level can be offered and caps
// the progress that a finished level can give.
int LastDefinedLevel(const GameSettings& settings)
{
    return settings.GetMaxMatch3Level(Match3Type::Default, "");
}

} // namespace

// Has two parts: set-up that is done only in the town, then the offer of the next level, which is
// made only when the previous scene was the splash screen.
Routine GameController::CompleteLoading()
{
    Log(" 0923-- CompleteLoading");
    const auto loader = SceneLoader::Instance();
    if (loader->CurrentSceneName == SceneLoader::Town) {
        // The steps below use the instance unchecked, so they must not run before it exists.
        co_await Until([] { return UIMainController::HasInstance(); });
        CheckUpdateAward();
        co_await EndOfFrame();
        // The repair is tried only while InitLoad is still false. The flag is set even if a
        // running action kept the repair from happening, so a later pass does not make up for it
        // while the flag stays set.
        if (!ActionManager::IsRunning() && !InitLoad && repairSaveManager)
            repairSaveManager->RepairFUE();
        InitLoad = true;
        if (const Ref<SceneObject> skip = UIMainController::Instance()->skip)
            skip->SetActive(false);
    }
    // A return from a level stops here; otherwise each one would push the player straight into the
    // next level.
    if (loader->LastSceneName != SceneLoader::Splash)
        co_return;
    co_await Until([this] { return GameUI && GameUI->Owner()->IsActive(); });
    // The window can disappear during the wait. A null window therefore ends the wait as well, and
    // the test after it tells the two outcomes apart.
    co_await Until([this] { return !GameUI || GameUI->IsWindowCompletelyOpen(); });
    if (!GameUI)
        co_return;
    OfferNextLevel();
}

// Needs GameUI to be set, which CompleteLoading checks just before the call. With 50 levels
// defined, progress of 50 or more opens the popup, 2 to 49 starts the level of that number, and 1
// does nothing.
void GameController::OfferNextLevel()
{
    ProgressData& progress = GetProgress();
    if (progress.MaxMatch3Level >= LastDefinedLevel(*gameSettings)) {
        const auto popup =
            UIMainController::Instance()->GetWindow<UIMaxMatch3LevelPopup>(UIConstants::POPUP_MAX_MATCH3_LEVEL);
        if (!popup)
            return;
        popup->blockType = UIMaxMatch3LevelPopup::BlockProgressType::Level;
        // Hidden only once the popup is known to exist, because it is the popup's callback that
        // brings the HUD back.
        GameUI->HideHUD(true);
        // Looks the controller and its window up again instead of capturing them, as either may be
        // gone by the time the popup calls back.
        popup->SetCallback([] {
            if (GameController::HasInstance() && GameController::Instance()->GameUI)
                GameController::Instance()->GameUI->ShowHUD(false);
        });
        popup->OpenPopup();
        return;
    }
    if (progress.MaxMatch3Level > 1) {
        progress.Match3Level = progress.MaxMatch3Level;
        // The loader keeps these values as static state. They are set before the button's handler
        // runs, so that nothing chosen for another track is still in place.
        Match3Engine::LevelLoadController::SetKey("");
        Match3Engine::LevelLoadController::SetMatch3Type(Match3Type::Default);
        Match3Engine::LevelLoadController::SetCurrentLevelNum(progress.Match3Level);
        GameUI->OnStartMatch3ButtonClick();
        GameUI->HideHUD(true);
    }
}

Routine GameController::FullCompleteLoadingRoutine()
{
    co_await Until([] { return UIMainController::HasInstance(); });
    if (!SceneLoader::HasInstance())
        co_return;
    const std::string& scene = SceneLoader::Instance()->CurrentSceneName;
    if (scene == SceneLoader::Town) {
        if (CameraController::HasInstance())
            if (const auto mode = CameraController::Instance()->Owner()->GetComponent<UIChangeCanvasRendererMode>())
                mode->RestHudcontrollerCanvasCamera();
        ShowGameUIHud();
    } else if (scene == SceneLoader::Level) {
        // The level's HUD may start later than this routine, and the zoom needs its instance.
        co_await Until([] { return HUDController::HasInstance(); });
        HUDController::Instance()->StageZoomInPhase();
    }
}

// Without a scene loader nothing is subscribed, so the call has to be repeated once there is one.
void GameController::AddEvent()
{
    if (!SceneLoader::HasInstance())
        return;
    // Never twice, or each change would be handled twice.
    RemoveEvent();
    SceneLoader::Instance()->OnSceneChanged.Add(this, &GameController::SceneManager_activeSceneChanged);
}

void GameController::RemoveEvent()
{
    if (SceneLoader::HasInstance())
        SceneLoader::Instance()->OnSceneChanged.Remove(this, &GameController::SceneManager_activeSceneChanged);
}

void GameController::SceneManager_activeSceneChanged(const std::string& from, const std::string& current)
{
    // Comes first, so that the town's entry work below already runs on the data left by the reset.
    if (_softReset)
        ResetData();
    if (current == SceneLoader::Town)
        EnterTown(from);
    if (from == SceneLoader::Level && current == SceneLoader::Town) {
        // Only a main level's coins fly in on the town; any other track shows them as it comes back.
        if (Match3Engine::LevelLoadController::Match3Type != Match3Type::Default)
            RevealPendingLevelCoins();
        // Listeners learn whether a winning streak is alive: a value of 3 raises true, 0 raises
        // false. EnterTown has already run by now.
        OnMatch3Completed.Raise(GetWinningStreakValue() > 0);
        // A failed subscription costs only the reminder; the exception does not reach the code
        // that raised the scene event.
        try {
            UIGameWindow::OnAnimationsCompleted.Add(this, &GameController::CheckForLevelCompletedReminders);
        } catch (const std::exception& failure) {
            LogError("GameController: the reminder cannot wait for the town: {}", failure.what());
        }
    }
    // The counterpart is the Resume at the start of EnterTown, so actions stand still for as long
    // as the level lasts.
    if (current == SceneLoader::Level)
        ActionManager::Pause();
}

// Runs on each change to the town. The scene it came from matters only to the last step.
void GameController::EnterTown(const std::string& from)
{
    ActionManager::Resume();
    Input::SetMultiTouchEnabled(true);
    if (locations)
        locations->LoadLocationAssets();
    // The art may have come in before the town's scene, with nowhere to put the story's characters.
    if (locations && locations->IsLinked())
        PlaceSavedCharacters();
    if (StorageController::HasInstance() && StorageController::Instance()->isReady())
        StorageController::Instance()->WaitForReapply = false;
    ClearSelectedBoosters();
    // The exchange empties the member before the action runs. The action is therefore called once,
    // and one that stores a successor does not have it wiped afterwards.
    EventHelper::SafeCall(std::exchange(OnGardenLoaded, {}));
    if (QuestSystem::HasInstance())
        QuestSystem::Instance()->UpdateFromLoadScene();
    if (GameUI)
        GameUI->SetupLevelButton();
    // The main character is the one SwitchIdleLife recorded last; until there is one, this step
    // leaves the camera alone.
    if (_mainCharacter && CameraController::HasInstance()) {
        const auto camera = CameraController::Instance();
        camera->MoveCameraToPosition(Vec2(_mainCharacter->Owner()->WorldPosition()), camera->defaultLerpValue);
    }
    if (eventController)
        eventController->UpdateEvents();
    if (specialOffers)
        specialOffers->UpdateMapNotifications();
    // A finished level starts its own check through GoLevelCallback, so this one is kept for
    // arrivals from the splash screen.
    if (from == SceneLoader::Splash && GameUI)
        StartRoutine(ColdEnterEventsAndGiftBoxCheckRoutine());
}

// Records the progress at once, then holds back the rest until the loading screen has come and
// gone, so that the dialogue and the event checks do not run behind it.
Routine GameController::StartShowCompleteMapLevel(IntChange args)
{
    const auto loading = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
    _tempArgs = args;
    ProgressData& progress = GetProgress();
    // Progress only ever rises here. With 50 levels defined and progress at 12, a New of 13 is
    // stored and starts the bundle check, while a replay giving 12, or a New of 51, changes
    // nothing.
    if (args.New <= LastDefinedLevel(*gameSettings) && progress.MaxMatch3Level < args.New) {
        progress.MaxMatch3Level = args.New;
        CheckAbLevelLoader();
    }
    // Waiting for the closed state alone could end too early, before the screen has opened at all.
    // Without a loading window both waits pass at once.
    co_await Until([loading] { return !loading || loading->IsWindowVisible(); });
    co_await Until([loading] { return !loading || loading->IsWindowCompletelyClosed(); });
    if (GameUI)
        GameUI->EnableLevelButtonAndAreaImage(false);
    co_await EndOfFrame();
    const auto general = ResourceManager::GetGeneralSettings();
    if (progress.Match3Level == general->DialogWelcomRepeatLevel && !progress.EverShowInputDialog) {
        // The name window comes inside the runner's name dialogue, which leads into it and greets the player by the
        // name given.
        if (UIMainController::Instance()->GetWindow<UIPopupWindow>(UIConstants::POPUP_USER_INPUT))
            StartRoutine(ActionManager::StartInputDialogStageLevel8(false));
        // Also reached when no dialogue was started; it then waits for any action already under
        // way.
        co_await While([] { return ActionManager::IsRunning(); });
    }
    CompleteLevel(args.Old, args.New, true);
}

void GameController::CompleteLevel(int, int, bool showNextLevel)
{
    // Stored before the callback, so the routine started there can already see it.
    showNext = showNextLevel;
    GoLevelCallback();
}

void GameController::GoLevelCallback()
{
    ActionShowGetFacebookAward::ReadyShowAction = false;
    if (GameUI)
        GameUI->UpdateElements();
    StartRoutine(EventsAndGiftBoxCheckRoutine());
}

// Does nothing without a town window, so code that may run in another scene can call it freely.
void GameController::HideGameUIHud()
{
    if (GameUI)
        GameUI->HideHUD(true);
}

void GameController::ShowGameUIHud()
{
    if (GameUI)
        GameUI->ShowHUD(true);
}

void GameController::OnResetBottomMenuAndCloseAllTabs()
{
    if (GameUI)
        GameUI->OnResetBottomMenuAndCloseAllTabs();
}

// Works out whether the player can go on without a download, then asks for the bundle list. The
// answer arrives later in OnBundleList.
void GameController::CheckAbLevelLoader()
{
    const auto general = ResourceManager::GetGeneralSettings();
    const std::string path = fmt::format("{0}/{1}/{2}", ConstantsNetwork::BUNDLES, ConstantsNetwork::GetBundleType(),
                                         general->MajorBundleVersionInt());
    Log("Server : DownloadBundleList path ==={}", path);
    const int reached = GetMaxMatch3Level();
    // The bundle that counts is the one for the level after the highest reached: at 20, it is the
    // one holding level 21.
    const std::string nextBundle = ToLower(BundleLoader::GetBundleResourceNameByLevel(reached + 1));
    const bool nextMissing =
        !AssetBundlesLoader::HasInstance() || !AssetBundlesLoader::Instance()->IsAssetBundleLoaded(nextBundle);
    // Both conditions are needed. If 20 is in AbLevels and the bundle for 21 is not loaded, the
    // player is told to download; at a level outside the list, a missing bundle raises no such
    // demand.
    const bool force = nextMissing && std::ranges::find(general->AbLevels, reached) != general->AbLevels.end();
    if (!Server::HasInstance()) {
        if (const auto popup = force ? LostConnection() : nullptr)
            popup->OpenPopupDownloadToContinueGame(
                [](PopupCallbackParameters) { GameController::Instance()->CheckAbLevelLoader(); });
        return;
    }
    // The answer may outlive the controller, so the callback captures only the flag and looks the
    // instance up again.
    Server::Instance()->Request(path, [force](const std::string& text, const std::optional<std::string>& error) {
        if (!GameController::HasInstance())
            return;
        GameController::Instance()->OnBundleList(text, error.has_value(), force);
    });
}

// A failed request is reported only when the download is forced. A list that arrives but cannot be
// processed is reported in both cases.
void GameController::OnBundleList(const std::string& text, bool failed, bool force)
{
    // Goes back to the start of the check, so the need for a forced download is judged afresh from
    // the progress and bundles of that moment.
    const auto retry = [](PopupCallbackParameters) {
        if (GameController::HasInstance())
            GameController::Instance()->CheckAbLevelLoader();
    };
    if (failed) {
        if (const auto popup = force ? LostConnection() : nullptr)
            popup->OpenPopupDownloadToContinueGame(retry);
        return;
    }
    if (!StorageController::ProcessBundleList(text))
        if (const auto popup = LostConnection())
            popup->OpenPopupSomethingWentWrong(retry);
    if (force)
        if (const auto popup = DownloadPopup())
            popup->OpenPopup(true);
    StartBackgroundBundlesLoad();
}

void GameController::OnInitialAssetsStartLoadCallback()
{
    Log("GameController: the background download starts");
}

void GameController::StartBackgroundBundlesLoad()
{
    _backGroundBundlesLoader->LoadInitialBundles(GetMaxMatch3Level(), OnInitialAssetsStartLoadCallback,
                                                 OnInitialAssetsLoadCallback);
}

void GameController::TryDownloadUnloadedBundles(const std::string& singleBundleName)
{
    if (GameUI && GameUI->backGroundDownloadBtn)
        GameUI->backGroundDownloadBtn->SetActive(false);
    // Opened before the load starts, so the completion callback comes after it and can close it.
    if (const auto popup = DownloadPopup())
        popup->OpenPopup(false);
    _backGroundBundlesLoader->LoadSingleBundle(GetMaxMatch3Level(), {}, OnInitialAssetsLoadCallback, singleBundleName);
}

// Belongs to no instance, since a load may end after the controller has gone. A failed load still
// hides the download button but leaves the popup and the ambient sound as they are.
void GameController::OnInitialAssetsLoadCallback(bool result)
{
    if (!HasInstance())
        return;
    const auto game = Instance();
    if (game->GameUI && game->GameUI->backGroundDownloadBtn)
        game->GameUI->backGroundDownloadBtn->SetActive(false);
    if (!result)
        return;
    const auto popup = UIMainController::Instance()->GetWindow(UIBackGroundDownloadPopup::NameId);
    if (popup && popup->IsWindowVisible())
        popup->CloseWindow();
    if (AudioManager::HasInstance() && AudioManager::Instance()->ambientPlayers)
        AudioManager::Instance()->ambientPlayers->PlayAmbient();
}

// The action moves into the popup's callback and lives as long as that does. If the popup is not
// available, the action is dropped without being called.
void GameController::ShowLostConnectionPopup(Action onReconnect)
{
    if (const auto popup = LostConnection())
        popup->OpenPopupFirstLoad(
            [onReconnect = std::move(onReconnect)](PopupCallbackParameters) { EventHelper::SafeCall(onReconnect); });
}

void GameController::OnOpenLostConnectionPopup()
{
    if (const auto popup = LostConnection())
        popup->OpenPopupCheckConnection([](PopupCallbackParameters) { GameServer::Instance().TryLogin(); });
}
