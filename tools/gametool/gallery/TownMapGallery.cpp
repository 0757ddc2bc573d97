#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "gametool/gallery/WindowSamples.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/LocationController.h"

namespace gametool {
namespace {

/// Gives a building of the town a scene object whose icon point stands at (0, y), in that state.
void PlaceBuilding(const std::string& name, float y, Building::State state)
{
    const std::string text = fmt::format(
        R"({{"BuildingGameObject": {{"buildingName": "{}", "iconAttachPoint": "./Icon"}},
            "children": {{"Icon": {{"position": [0, {}, 0]}}}}}})",
        name, y);
    const auto object = engine::Instantiate(engine::Template::Parse(text)->Root());
    const auto building = GameController::Instance()->Locations()->GetBuildingByName(name);
    building->SetInitialState(state);
    building->SetGameObject(object->GetComponent<BuildingGameObject>());
}

/// The clouds of the town hall and the fountain, which may both be customized.
void ShowLocationClouds()
{
    CreatePersistentManagers();
    engine::Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
    Wait(1.5);
    PlaceBuilding("TownHall", 3.2f, Building::State::Customizeable);
    PlaceBuilding("Fountain", -1.2f, Building::State::Customizeable);
    Wait(1);
}

const Registered<GalleryEntry> entries{{"town/LocationClouds", ShowLocationClouds}};

} // namespace
} // namespace gametool
