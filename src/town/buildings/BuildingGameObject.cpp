#include "town/buildings/BuildingGameObject.h"

#include "engine/reflect/Describe.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingInteract.h"
#include "town/map/CameraController.h"

ENGINE_TYPE(BuildingGameObject, Component);

void BuildingGameObject::Describe(TypeBuilder<BuildingGameObject>& type)
{
    ENGINE_FIELDS(type, buildingName, iconAttachPoint, buildingInteract);
}

void BuildingGameObject::AimCamera()
{
    if (!iconAttachPoint) {
        const auto building = Parent();
        engine::Log("IconAttachPoint is null in building object: {}", building ? building->buildingName : buildingName);
        return;
    }
    if (!CameraController::HasInstance())
        return;
    const auto camera = CameraController::Instance();
    camera->MoveCameraToPosition(Vec2(iconAttachPoint->WorldPosition()), camera->defaultLerpValue);
}
