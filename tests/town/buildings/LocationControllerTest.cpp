/*
 * These tests check how the town's buildings are created from the settings, advanced by the story,
 * saved, and tied to their scene objects when a location has loaded. Most of them start a game on
 * a small settings asset and work on a LocationController of their own beside the game's. Probes
 * stand in for the scene objects and record the calls that reach them, and Take hands that record
 * over and empties it. Whether something was saved is found out by restarting the game and
 * counting coins. The last test reads the game's real settings instead.
 */
#include "town/buildings/LocationController.h"

#include "content/AssetBundlesLoader.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/SceneLoader.h"
#include "player/save/LocalStorage.h"
#include "support/EngineTest.h"
#include "town/buildings/BuildingProbe.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char SettingsFile[] = "SettingsBundles/BuildingsSettings.asset";
// The barn tests the looser forms of a step: the first has no type, and the second gives its type
// as the number 1, which is read as Progress. Only the mill has a final look.
constexpr char MillAndBarn[] = R"({"type": "BuildingsSettings", "building": [
    {"name": "Mill", "steps": [
        {"name": "Mill_Old", "stepType": "Default"},
        {"name": "Mill_Scaffold", "stepType": "Progress"},
        {"name": "Mill_Red", "stepType": "Final", "customizationData": {"price": 300}}]},
    {"name": "Barn", "steps": [{"name": "Barn_Old"}, {"name": "Barn_Repaired", "stepType": 1}]}]})";

/// A new player's game in a town of a mill and a barn. The settings are read once, so each test starts the game itself.
class LocationControllerTest : public EngineTest {
protected:
    // The order matters: the asset must be in place before the managers start, since the settings
    // are read only once. Clearing the save makes the player new.
    void Start(const std::string& settings = MillAndBarn)
    {
        AddAsset(SettingsFile, settings);
        Local().ClearSave();
        CreatePersistentManagers();
        locations = std::make_shared<LocationController>();
    }

    static GameController& Game() { return *GameController::Instance(); }
    static LocalStorage& Local() { return GlobalStorageController::Instance().LocalStorage; }
    // Replaces the running game by a new one. Progress that was written to storage survives
    // ClearSave here, which is what lets Saves tell the two cases apart. The controller in
    // locations is not renewed and keeps its buildings.
    static void Restart()
    {
        DestroyImmediately(Game().Owner());
        Local().ClearSave();
        CreatePersistentManagers();
    }

    // Keeps the order in which the controller lists its buildings, which the first test expects to
    // be that of the settings.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& [name, building] : locations->GetBuildings())
            names.push_back(name);
        return names;
    }

    std::shared_ptr<Building> Mill() const { return locations->GetBuildingByName("Mill"); }

    // The name must be set before the buildings are linked. A probe made later, or inactive at
    // that time, stays without a building.
    Ref<BuildingProbe> Probe(const std::string& buildingName)
    {
        const Ref<BuildingProbe> probe = Make<BuildingProbe>(buildingName + "Object");
        probe->buildingName = buildingName;
        return probe;
    }

    /// Whether the game would come back with coins that were given without a save.
    bool Saves(const std::function<void()>& change)
    {
        // Giving coins does not save by itself. Starting from 200, the count after the restart is
        // 250 if the change saved the game and 200 if it did not. Each call restarts the game, so
        // calls can follow one another in a test.
        const int coins = Game().GetCoins();
        Game().AddCurrency(50, SoftCurrencyType::Coins);
        change();
        Restart();
        return Game().GetCoins() == coins + 50;
    }

    std::shared_ptr<LocationController> locations;
};

TEST_F(LocationControllerTest, EachConfiguredBuildingIsThereByNameInItsFirstState)
{
    Start();
    EXPECT_THAT(Names(), ElementsAre("Mill", "Barn"));
    EXPECT_EQ(locations->GetBuildingByName("Mill")->buildingName, "Mill");
    EXPECT_EQ(locations->GetBuildingByName("Barn")->SkinProgress.size(), 1u);
    // An unknown name gives null and creates no entry.
    EXPECT_EQ(locations->GetBuildingByName("Nowhere"), nullptr);
    EXPECT_TRUE(Mill()->IsDefaultState());
    EXPECT_FALSE(Mill()->Object());
    EXPECT_FALSE(locations->IsLinked());

    // Reading again keeps the buildings and their states.
    const auto mill = Mill();
    mill->StepProgress("Mill_Scaffold");
    EXPECT_TRUE(locations->ReadConfig());
    // The same pointer as before: a second read must not replace buildings, or objects linked to
    // them and their progress would be lost.
    EXPECT_EQ(Mill(), mill);
    EXPECT_TRUE(mill->IsBuilded());
}

TEST_F(LocationControllerTest, WithoutItsSettingsTheTownHasNoBuildings)
{
    // The asset is there but of another type, which counts as having no settings.
    Start(R"({"type": "TextStyle", "size": 60})");
    // The lambda below holds its own copy of the pointer, so it needs nothing from the fixture.
    const auto empty = locations;
    EXPECT_FALSE(empty->ReadConfig());
    EXPECT_TRUE(empty->GetBuildings().empty());
    EXPECT_TRUE(Saves([empty] { empty->ProgressBuilding("Mill", "Mill_Scaffold"); }));
}

TEST_F(LocationControllerTest, TheStoryAdvancesBuildingsAndSavesExceptForCraftStages)
{
    Start();
    const Ref<BuildingProbe> probe = Probe("Mill");
    locations->LinkBuildings();
    // Drops what linking itself recorded, so that the list at the end holds only the story's
    // calls.
    probe->Take();

    EXPECT_TRUE(Saves([this] { locations->ProgressBuilding("Mill", "Mill_Scaffold"); }));
    EXPECT_TRUE(Mill()->IsBuilded());
    EXPECT_EQ(Mill()->CurrentSkin(), "Mill_Scaffold");
    // A craft stage reaches the building's object but is not saved, so the 50 coins given before
    // it are gone after the restart.
    EXPECT_FALSE(Saves([this] { locations->ProgressCraftStage("Mill", "Beams"); }));
    EXPECT_TRUE(Saves([this] { locations->ProgressLastSkinBuilding("Mill"); }));
    EXPECT_TRUE(Mill()->IsCustomizable());
    // The last step made the mill customizable without a call to the probe, hence two entries for
    // three changes.
    EXPECT_THAT(probe->Take(), ElementsAre("Mill_Scaffold Progress", "craft Beams"));

    // Names that are not configured change nothing, and the progress still saves.
    EXPECT_TRUE(Saves([this] { locations->ProgressBuilding("Nowhere", "Mill_Scaffold"); }));
    EXPECT_TRUE(Saves([this] { locations->ProgressLastSkinBuilding("Nowhere"); }));
    EXPECT_FALSE(Saves([this] { locations->ProgressCraftStage("Nowhere", "Beams"); }));
}

TEST_F(LocationControllerTest, BuildingsAreLinkedToTheirObjectsOnce)
{
    Start();
    // Advances the mill before it has an object, to see that linking brings the object up to date.
    Mill()->StepProgress("Mill_Scaffold");
    const Ref<BuildingProbe> mill = Probe("Mill");
    const Ref<BuildingProbe> stranger = Probe("Stranger");
    const Ref<BuildingProbe> hidden = Probe("Barn");
    hidden->Owner()->SetActive(false);

    locations->LoadLocationAssets();
    EXPECT_TRUE(locations->IsLinked());
    EXPECT_EQ(Mill()->Object(), mill);
    EXPECT_EQ(mill->Parent(), Mill());
    // Linking forces the current skin with no transition, so a town that has just loaded shows its
    // state at once and does not play the change.
    EXPECT_THAT(mill->Take(), ElementsAre("force Mill_Scaffold None"));
    EXPECT_FALSE(stranger->Parent());
    // The barn has no active object: it stays unlinked, and its state still changes.
    const auto barn = locations->GetBuildingByName("Barn");
    EXPECT_FALSE(barn->Object());
    barn->StepProgress("Barn_Repaired");
    EXPECT_TRUE(barn->IsBuilded());

    // The barn's object could be found now, but linking has been done and is not repeated, neither
    // through loading nor by a direct call.
    hidden->Owner()->SetActive(true);
    locations->LoadLocationAssets();
    locations->LoadLocationAssets(1);
    locations->LinkBuildings();
    EXPECT_FALSE(barn->Object());
    // Repeated loading does not force the mill's skin a second time either.
    EXPECT_THAT(mill->Take(), IsEmpty());
}

TEST_F(LocationControllerTest, TheEndOfTheLoadingHandsTheLoadingScreenOn)
{
    Start();
    const Ref<UIMainController> windows = UIMainController::Instance();
    const Ref<UIBaseWindow> scene = windows->GetWindow<UIBaseWindow>(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
    const Ref<UIBaseWindow> bundles = windows->GetWindow<UIBaseWindow>(UIConstants::WINDOW_BUNDLES_LOADING_SCREEN);
    // Both windows are used without further checks below, so the test ends here if one is missing.
    ASSERT_TRUE(scene && bundles);
    const auto loader = SceneLoader::Instance();
    // The game's own controller has loaded once it has started.
    RunFrames();

    // Over the town, only the bundles' screen was open.
    bundles->OpenWindow();
    // The screens need time to open and to close, so each check of visibility comes a second after
    // the call.
    RunSeconds(1);
    ASSERT_TRUE(bundles->IsWindowVisible());
    locations->LoadLocationAssets();
    RunSeconds(1);
    EXPECT_FALSE(bundles->IsWindowVisible());

    // On the way in from the splash the scene's screen stays for the play button; otherwise it closes.
    const std::pair<const char*, bool> cases[] = {{SceneLoader::Splash, true}, {SceneLoader::Level, false}};
    for (const auto& [last, staysOpen] : cases) {
        // The previous scene is set by hand, so both ways into the town are tested without loading
        // a scene. Each pass opens the screen again, because the one before may have closed it.
        loader->LastSceneName = last;
        scene->OpenWindow();
        RunSeconds(1);
        ASSERT_TRUE(scene->IsWindowVisible());
        locations->LoadLocationAssets();
        RunSeconds(1);
        EXPECT_EQ(scene->IsWindowVisible(), staysOpen) << last;
    }
}

TEST_F(LocationControllerTest, EachBuildingOfTheTownHasOneFirstLookAndLooksOfUniqueNames)
{
    // Start is not called, so this reads the settings that the game ships with and guards them
    // against mistakes in editing.
    const auto town = AssetBundlesLoader::GetBuildingSettings("", "BuildingsSettings");
    ASSERT_TRUE(town);
    EXPECT_GE(town->building.size(), 3u);
    std::set<std::string> buildings;
    for (const BuildingSettingsSpace::BuildingData& building : town->building) {
        // insert reports false in second when the name was there already, so a duplicate fails
        // with its name in the message.
        EXPECT_TRUE(buildings.insert(building.name).second) << building.name;
        // Names are gathered by step type, so they must be unique within a type, while a progress
        // look and a final look may share one.
        std::map<BuildingSettingsSpace::StepType, std::set<std::string>> names;
        for (const BuildingSettingsSpace::StepData& step : building.steps)
            EXPECT_TRUE(names[step.stepType].insert(step.name).second) << step.name;
        // A type without steps gives an empty set here, so a building that lacks its first look
        // fails with a size of 0.
        EXPECT_EQ(names[BuildingSettingsSpace::StepType::Default].size(), 1u) << building.name;
        EXPECT_FALSE(names[BuildingSettingsSpace::StepType::Progress].empty()) << building.name;
        EXPECT_FALSE(names[BuildingSettingsSpace::StepType::Final].empty()) << building.name;
    }
}

} // namespace
