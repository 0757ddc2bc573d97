#include "town/map/UILocationCloud.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/BuildingInteract.h"
#include "town/buildings/BuildingInteractModifier.h"
#include "town/buildings/LocationController.h"

ENGINE_TYPE(UILocationCloud, UICloud);

void UILocationCloud::Describe(TypeBuilder<UILocationCloud>& type)
{
    ENGINE_REQUIRED(type, Icon);
    ENGINE_FIELDS(type, state, isSet, offset);
}

void UILocationCloud::Init(std::shared_ptr<Building> building_, Vec3 offset_, Building::State state_)
{
    building = std::move(building_);
    offset = offset_;
    state = state_;
}

void UILocationCloud::UpdateCloud()
{
    FollowCurrentBuilding();
    // A cloud whose building object went, or whose building a new town replaced, shows nothing of it any more: it
    // waits for the building's object again.
    if (isSet && (!building || !followedObject || building->Object() != followedObject))
        isSet = false;
    if (isSet) {
        ShowWhileInState();
        return;
    }
    HideCloud();
    if (!building)
        return;
    if (const Ref<BuildingGameObject> object = building->Object()) {
        SetTarget(object->GetIconAttachPoint(), offset);
        followedObject = object;
        isSet = true;
        ShowWhileInState();
    }
}

void UILocationCloud::FollowCurrentBuilding()
{
    // A new location controller holds new buildings of the same names, to which the scene objects link.
    if (!building || !GameController::HasInstance())
        return;
    const auto& locations = GameController::Instance()->Locations();
    if (!locations)
        return;
    auto current = locations->GetBuildingByName(building->buildingName);
    if (current && current != building) {
        building = std::move(current);
        isSet = false;
    }
}

void UILocationCloud::ShowWhileInState()
{
    if (building && building->CurrentState() == state)
        ShowCloud();
    else
        HideCloud();
}

void UILocationCloud::Action()
{
    if (!building || !building->Object())
        return;
    const Ref<BuildingInteract> interact = building->Object()->buildingInteract;
    if (interact && interact->modifier && interact->modifier->Init())
        interact->modifier->Action();
}
