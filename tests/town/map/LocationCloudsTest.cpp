/*
 * Checks the clouds that hang over town buildings while these are in a given state. The fixture
 * replaces the cloud settings with three items, removes the town's own building objects and builds
 * a list with an inactive cloud template. A cloud shows when its building has the item's state and
 * also has an object in the scene, so the tests change these two apart and run frames for the
 * cloud to notice. Resetting the game replaces the Building instances, which a cloud then has to
 * look up again.
 */
#include "content/ResourceManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "support/TownTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/LocationController.h"
#include "town/map/CameraController.h"
#include "town/map/UILocationCloudManager.h"

using namespace engine;

namespace {

/// Clouds over the town hall while it may be customized, and over a building that the town does not have; the
/// fountain's item has no icon.
class LocationCloudsTest : public TownTest {
protected:
    LocationCloudsTest()
    {
        AddAsset("LocationBuildingCloudSettings.asset", R"({"type": "LocationBuildingsCloudSettings", "items": [
            {"buildingKey": "TownHall", "state": "Customizeable", "icon": "town/map/clouds#brush", "offset": [0, 1, 0]},
            {"buildingKey": "Fountain", "state": "Built"},
            {"buildingKey": "Nowhere", "state": "Default", "icon": "town/map/clouds#brush"}]})");
        // Settings cached before this point would hide the asset just added.
        ResourceManager::ClearCache();
        // The town's own buildings go, so that each test places the object it needs.
        for (const Ref<BuildingGameObject>& building : SceneObject::FindAll<BuildingGameObject>())
            Destroy(building->Owner());
        // The removed objects have to be gone before the list is built and looks for buildings.
        RunFrames();
        const auto canvas = screen->Owner()->Find("Hud");
        list = Build(R"({"extends": "ui/kit#Fill", "UILocationCloudManager": {"cloudTemplate": "./Cloud"}, "children": {
            "Cloud": {"active": false, "anchor": "BottomLeft", "pivot": "Bottom", "size": [150, 140],
              "UILocationCloud": {"parentRectTransform": "..", "elementRectTransform": ".", "Icon": "./Icon"},
              "children": {"Icon": {"size": 72, "Image": {}}}}}})",
                     canvas)
                   ->GetComponent<UILocationCloudManager>();
        RunFrames();
        // Holding the pointer keeps the first town hall alive after a reset, so a rebuilt one
        // cannot share its address and comparing the two means something.
        townHall = game->Locations()->GetBuildingByName("TownHall");
    }

    /// The town hall's object, standing where the painting has it, with its icon point above it.
    Ref<BuildingGameObject> PlaceTownHall()
    {
        // The icon point is 3 above an object at height 2, so at 5; the item's offset of 1 puts
        // the cloud at 6.
        const auto object = Build(R"({"position": [0, 2, 0], "BuildingGameObject": {"buildingName": "TownHall",
            "iconAttachPoint": "./Icon"}, "children": {"Icon": {"position": [0, 3, 0]}}})");
        return object->GetComponent<BuildingGameObject>();
    }

    Ref<UILocationCloudManager> list;
    std::shared_ptr<Building> townHall;
};

} // namespace

TEST_F(LocationCloudsTest, MakesACloudForEachItemWithAnIcon)
{
    // The fountain's item is skipped for want of an icon, so index 1 is the item of the unknown
    // building. That cloud is made all the same, with no building, and stays hidden.
    ASSERT_EQ(list->clouds.size(), 2u);
    EXPECT_EQ(list->clouds[0]->building, townHall);
    EXPECT_EQ(list->clouds[0]->state, Building::State::Customizeable);
    ASSERT_TRUE(list->clouds[0]->Icon->GetSprite());
    EXPECT_EQ(list->clouds[0]->Icon->GetSprite()->Name(), "brush");
    EXPECT_FALSE(list->clouds[1]->building);
    RunSeconds(1);
    ASSERT_EQ(list->clouds.size(), 2u);
    for (const auto& cloud : list->clouds)
        EXPECT_FALSE(cloud->Owner()->IsActive());
}

TEST_F(LocationCloudsTest, WaitsForTheBuildingsObjectThenShowsWhileInItsState)
{
    const Ref<UILocationCloud> cloud = list->clouds[0];
    townHall->SetInitialState(Building::State::Customizeable);
    // The state already fits, but without an object there is no place to hang the cloud.
    RunSeconds(0.5);
    EXPECT_FALSE(cloud->Owner()->IsActive());
    EXPECT_FALSE(cloud->isSet);

    townHall->SetGameObject(PlaceTownHall());
    RunFrames(2);
    EXPECT_TRUE(cloud->isSet);
    EXPECT_TRUE(cloud->Owner()->IsActive());
    // Over the icon point, one unit higher still.
    EXPECT_EQ(cloud->GetMapPosition(), Vec3(0, 6, 0));
    const Vec3 onScreen = CameraController::Instance()->MainCamera()->WorldToScreenPoint({0, 6, 0});
    // Only x is compared: the cloud's pivot is at its bottom, so its centre lies above the point
    // but not to the side of it.
    EXPECT_NEAR(RectTransform::Of(cloud->Owner()).ScreenCenter().x, onScreen.x, 1);

    townHall->SetInitialState(Building::State::Built);
    RunFrames();
    EXPECT_FALSE(cloud->Owner()->IsActive());
    townHall->SetInitialState(Building::State::Customizeable);
    RunFrames();
    EXPECT_TRUE(cloud->Owner()->IsActive());
}

TEST_F(LocationCloudsTest, FindsTheBuildingAgainWhenTheTownIsBuiltAnew)
{
    const Ref<UILocationCloud> cloud = list->clouds[0];
    game->Reset();
    const std::shared_ptr<Building> rebuilt = game->Locations()->GetBuildingByName("TownHall");
    ASSERT_NE(rebuilt, townHall);
    rebuilt->SetInitialState(Building::State::Customizeable);
    rebuilt->SetGameObject(PlaceTownHall());
    RunFrames(3);
    EXPECT_EQ(cloud->building, rebuilt);
    EXPECT_TRUE(cloud->Owner()->IsActive());
}

TEST_F(LocationCloudsTest, LeavesABuildingThatLostItsObjectOrThatANewTownReplaced)
{
    const Ref<UILocationCloud> cloud = list->clouds[0];
    townHall->SetInitialState(Building::State::Customizeable);
    const Ref<BuildingGameObject> object = PlaceTownHall();
    townHall->SetGameObject(object);
    RunFrames(2);
    ASSERT_TRUE(cloud->Owner()->IsActive());

    // The new town links the same object to its own town hall, which has nothing to customize.
    game->Reset();
    const std::shared_ptr<Building> rebuilt = game->Locations()->GetBuildingByName("TownHall");
    rebuilt->SetInitialState(Building::State::Built);
    rebuilt->SetGameObject(object);
    RunFrames(2);
    // The replaced town hall is still in the Customizeable state, so a cloud that held on to it
    // would wrongly stay visible here.
    EXPECT_EQ(cloud->building, rebuilt);
    EXPECT_FALSE(cloud->Owner()->IsActive());
    rebuilt->SetInitialState(Building::State::Customizeable);
    RunFrames();
    EXPECT_TRUE(cloud->Owner()->IsActive());

    Destroy(object->Owner());
    RunFrames(2);
    // The building's state still fits; losing the object is enough to hide the cloud and to clear
    // isSet.
    EXPECT_FALSE(cloud->Owner()->IsActive());
    EXPECT_FALSE(cloud->isSet);
}
