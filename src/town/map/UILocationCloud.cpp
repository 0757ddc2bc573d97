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
    if (isSet) {
        ShowWhileInState();
        return;
    }
    HideCloud();
    if (!building)
        return;
    if (const Ref<BuildingGameObject> object = building->Object()) {
        SetTarget(object->GetIconAttachPoint(), offset);
        isSet = true;
        ShowWhileInState();
        return;
    }
    // A new location controller may hold a new building of that name, which its scene object links to.
    if (GameController::HasInstance())
        if (const auto& locations = GameController::Instance()->Locations())
            if (auto again = locations->GetBuildingByName(building->buildingName))
                building = std::move(again);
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
