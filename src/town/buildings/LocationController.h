#pragma once

#include "core/Basics.h"
#include "engine/data/OrderedMap.h"

class Building;
class BuildingGameObject;
class LocationBundlesController;

namespace BuildingSettingsSpace {
class BuildingsSettings;
}

/// The model of the town's buildings: one `Building` for each entry of the settings asset "BuildingsSettings", found by
/// name. It advances buildings for the story's building actions, and loads the art of the story's location, holding
/// the cutscenes back meanwhile, and then links each building to its scene object. The game controller owns it, through
/// a shared pointer, and makes a new one in each reset.
class LocationController : public std::enable_shared_from_this<LocationController> {
public:
    using Buildings = engine::OrderedMap<std::string, std::shared_ptr<Building>>;

    /// Reads the settings and makes the buildings, all in their first state and unlinked.
    LocationController();
    ~LocationController();

    void Initialize();
    /// Makes a building for each entry of "BuildingsSettings" that has none yet, and has each read its looks. False,
    /// with the buildings left as they were, when the asset is missing.
    bool ReadConfig();

    /// Null for a name that is not configured.
    std::shared_ptr<Building> GetBuildingByName(const std::string& name) const;
    const Buildings& GetBuildings() const { return _buildings; }
    bool IsLinked() const { return _isLinked; }
    /// The buildings' settings with their steps; empty before `ReadConfig`.
    const engine::Asset<BuildingSettingsSpace::BuildingsSettings>& Settings() const { return settings; }

    // The story's building actions.

    /// The building, if there is one, is built to that stage. Saves in any case.
    void ProgressBuilding(const std::string& buildingName, const std::string& skinName);
    /// The building, if there is one, shows that craft stage. Saves nothing.
    void ProgressCraftStage(const std::string& buildingName, const std::string& craftStageName);
    /// The building, if there is one, goes back to its previous look as a customizable building. Saves in any case.
    void ProgressLastSkinBuilding(const std::string& buildingName);

    /// Once for each controller: gives every active building object of the loaded scenes to the building of its name,
    /// which shows its current look on it. Objects of names that are not configured are ignored.
    void LinkBuildings();
    /// A building object that comes into the scenes after the link, as the town does when the link came first, is
    /// given to its building if that has none.
    void LinkLateObject(const Ref<BuildingGameObject>& object);

    /// Loads the art of the story's location, once; a later call only hides the loading screen. The cutscenes wait
    /// until the art is in, and then the buildings are linked.
    void LoadLocationAssets();
    /// The same for the location of that number, every time.
    void LoadLocationAssets(int chapter);

    // For the loading screen.

    /// "loaded/needed"
    std::string GetLoadingProgressString() const;
    /// The mean progress, from 0 to 1.
    float GetLoadingProgressValue() const;
    /// In bytes.
    int GetBundlesTotalSize() const;

private:
    void Load(std::optional<int> chapter);
    void OnAssetsStartLoad();
    void OnAssetsLoad(bool success);
    static void ShowLoadingScreen();
    static void HideLoadingScreen();

    Buildings _buildings;
    engine::Asset<BuildingSettingsSpace::BuildingsSettings> settings;
    std::shared_ptr<LocationBundlesController> _bundlesController;
    bool _inited = false;
    bool _isLinked = false;
};
