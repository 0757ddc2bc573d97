/*
 * On a left press, casts a ray from the main camera through the pointer and puts a copy of the
 * node template at the hit point. The template is loaded once, on start; without it, presses do
 * nothing.
 */
#include "town/characters/waypoints/WaypointCreator.h"

#include "engine/assets/Template.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "town/characters/waypoints/WaypointNode.h"

using namespace engine;

ENGINE_TYPE(WaypointCreator, Component);

namespace {

constexpr char WaypointTemplatePath[] = "town/waypoints/Waypoint";

} // namespace

void WaypointCreator::Describe(TypeBuilder<WaypointCreator>&) {}

void WaypointCreator::OnStart()
{
    waypointTemplate = LoadTemplate<WaypointNode>(WaypointTemplatePath);
}

void WaypointCreator::Update()
{
    if (!Input::MousePressed(MouseButton::Left) || !waypointTemplate)
        return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // A ray that meets no box collider gives an empty result, so no node is made.
    if (const std::optional<RayHit> hit = BoxCollider::Raycast(camera->ScreenPointToRay(Input::MousePosition()))) {
        const Ref<WaypointNode> node = Instantiate(waypointTemplate, hit->point, std::nullopt, Owner());
        node->Owner()->SetName("Waypoint");
    }
}
