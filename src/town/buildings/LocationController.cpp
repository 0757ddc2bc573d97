/*
 * Keeps the buildings by name, passes the story's steps on to them, and runs the loading of a
 * location's art. A load pauses the cutscenes and hands two callbacks to the bundles controller:
 * the first shows the loading screen, the second links buildings to scene objects, places the
 * saved characters, hides the screen and resumes the cutscenes. Linking happens once, and objects
 * that appear after it come in through their own call. The loading screen is one of two windows,
 * chosen by whether the scene's own screen is visible.
 */
#include "town/buildings/LocationController.h"

#include "content/AssetBundlesLoader.h"
#include "content/locations/LocationBundlesController.h"
#include "cutscenes/ActionManager.h"
#include "game/SceneLoader.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/BuildingsSettings.h"
#include "town/characters/SavedCharacters.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace BuildingSettingsSpace;
using engine::Log;
using LoadingMode = UISceneLoadingScreen::LoadingMode;

namespace {

constexpr char SettingsName[] = "BuildingsSettings";

void SaveAll()
{
    // Without a storage controller the call does nothing.
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll();
}

/// Only a registered window; none is made for this.
Ref<UIBaseWindow> Registered(const std::string& nameId)
{
    return UIMainController::HasInstance() ? UIMainController::Instance()->GetWindow(nameId) : nullptr;
}

bool IsVisible(const Ref<UIBaseWindow>& window)
{
    return window && window->IsWindowVisible();
}

/// Whether the game is still on its way in from the splash, by either of the splash scene's names.
bool ComesFromSplash()
{
    // With no scene loader the game counts as not coming from the splash, so a visible scene
    // screen is simply closed.
    if (!SceneLoader::HasInstance())
        return false;
    const std::string& last = SceneLoader::Instance()->LastSceneName;
    return last == SceneLoader::Splash || last == SceneLoader::SplashFile;
}

} // namespace

// Shared, so that a running load can hold the bundles controller even if this object goes away.
LocationController::LocationController() : _bundlesController(std::make_shared<LocationBundlesController>())
{
    Initialize();
}

LocationController::~LocationController() = default;

void LocationController::Initialize()
{
    ReadConfig();
}

bool LocationController::ReadConfig()
{
    settings = AssetBundlesLoader::GetBuildingSettings("", SettingsName);
    if (!settings) {
        Log("Problem loading BuildingsSettings");
        return false;
    }
    for (const BuildingData& data : settings->building) {
        // The reference is to the map's own slot, so filling it stores the building. An existing
        // building is kept and reads the data again, which keeps pointers to it valid on a second
        // read; two entries of one name also share one building.
        std::shared_ptr<Building>& building = _buildings[data.name];
        if (!building)
            building = std::make_shared<Building>(data.name);
        building->ReadFromBuildingData(data);
    }
    return true;
}

std::shared_ptr<Building> LocationController::GetBuildingByName(const std::string& name) const
{
    return _buildings.Get(name);
}

void LocationController::ProgressBuilding(const std::string& buildingName, const std::string& skinName)
{
    // The step comes before the save, so that the save can hold it.
    if (const auto building = GetBuildingByName(buildingName))
        building->StepProgress(skinName);
    SaveAll();
}

void LocationController::ProgressCraftStage(const std::string& buildingName, const std::string& craftStageName)
{
    if (const auto building = GetBuildingByName(buildingName))
        building->StepCraftStage(craftStageName);
}

void LocationController::ProgressLastSkinBuilding(const std::string& buildingName)
{
    if (const auto building = GetBuildingByName(buildingName))
        building->ChangeToLastSkin();
    SaveAll();
}

void LocationController::LinkBuildings()
{
    if (_isLinked)
        return;
    for (const Ref<BuildingGameObject>& object : SceneObject::FindAll<BuildingGameObject>()) {
        if (const auto building = GetBuildingByName(object->buildingName))
            building->SetGameObject(object);
    }
    // Set even when no object was found; from here on new objects are taken by LinkLateObject,
    // which ignores everything before this point.
    _isLinked = true;
}

void LocationController::LinkLateObject(const Ref<BuildingGameObject>& object)
{
    if (!_isLinked || !object)
        return;
    const auto building = GetBuildingByName(object->buildingName);
    // The first object keeps its place: a second one of the same name is not linked here.
    if (building && !building->Object())
        building->SetGameObject(object);
}

void LocationController::LoadLocationAssets()
{
    // The flag is set when a load begins, not when it ends, and a load by chapter sets it too.
    if (_inited) {
        HideLoadingScreen();
        return;
    }
    Load(std::nullopt);
}

void LocationController::LoadLocationAssets(int chapter)
{
    Load(chapter);
}

void LocationController::Load(std::optional<int> chapter)
{
    _inited = true;
    // Each end of the load has to resume: OnAssetsLoad does it, or the callback below when the
    // controller is gone.
    ActionManager::Pause();
    // A reset may drop this controller before its art is in; the cutscenes and the loading screen must not wait for
    // it then.
    const std::weak_ptr<LocationController> self = weak_from_this();
    // The callbacks hold only a weak pointer, so a pending load does not keep the controller
    // alive. It needs a shared owner to exist already; during construction it would be empty, and
    // the callbacks would act as if the controller were gone.
    const Action started = [self] {
        if (const auto controller = self.lock())
            controller->OnAssetsStartLoad();
    };
    auto loaded = [self](bool success) {
        if (const auto controller = self.lock())
            return controller->OnAssetsLoad(success);
        // These are static calls, so they work without the controller; linking and placing
        // characters are left out.
        HideLoadingScreen();
        ActionManager::Resume();
    };
    // Held, since the bundles may report while this runs.
    const auto bundles = _bundlesController;
    if (chapter)
        bundles->LoadAssetsToScene(started, std::move(loaded), *chapter);
    else
        bundles->LoadAssetsToScene(started, std::move(loaded));
}

void LocationController::OnAssetsStartLoad()
{
    ShowLoadingScreen();
}

// The result is not looked at: after a failed load the buildings are linked and the cutscenes
// resume just the same, so the game does not stay paused.
void LocationController::OnAssetsLoad(bool /*success*/)
{
    _inited = true;
    LinkBuildings();
    PlaceSavedCharacters();
    HideLoadingScreen();
    ActionManager::Resume();
}

std::string LocationController::GetLoadingProgressString() const
{
    return _bundlesController->GetProgressString();
}

float LocationController::GetLoadingProgressValue() const
{
    return _bundlesController->GetProgressValue();
}

int LocationController::GetBundlesTotalSize() const
{
    return _bundlesController->GetBundlesTotalSize();
}

void LocationController::ShowLoadingScreen()
{
    if (ResourceManager::GetGeneralSettings()->DebugMode())
        Log("SHOW LOADING SCREEN");
    const auto sceneScreen = Registered(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
    // The bundles screen opens only when the scene's own screen is not already covering the view.
    if (!IsVisible(sceneScreen) && UIMainController::HasInstance())
        if (const auto bundlesScreen =
                UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_BUNDLES_LOADING_SCREEN))
            bundlesScreen->OpenWindow();
    if (const auto screen = sceneScreen.As<UISceneLoadingScreen>())
        screen->ChangeLoadingMode(LoadingMode::Locations);
    Log("ShowLoadingScreen::LoadingMode.Locations 1");
}

// Undoes ShowLoadingScreen in one of three ways. With no visible scene screen, the bundles screen
// is closed. On the way in from the splash, the scene screen stays and is told to show the entry
// to the game. Otherwise the scene screen is closed.
void LocationController::HideLoadingScreen()
{
    const auto sceneScreen = Registered(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
    if (!IsVisible(sceneScreen)) {
        if (const auto bundlesScreen = Registered(UIConstants::WINDOW_BUNDLES_LOADING_SCREEN))
            bundlesScreen->CloseWindow();
    } else if (ComesFromSplash()) {
        if (const auto screen = sceneScreen.As<UISceneLoadingScreen>())
            screen->OnShowEnterGame();
    } else {
        sceneScreen->CloseWindow();
    }
    // The mode goes back in all three cases, even on a hidden screen, since showing also sets it
    // regardless of visibility.
    if (const auto screen = sceneScreen.As<UISceneLoadingScreen>())
        screen->ChangeLoadingMode(LoadingMode::Default);
    Log("HideLoadingScreen :: LoadingMode.Default 2");
}
