#include "town/map/BirdMovementController.h"

#include "engine/reflect/Describe.h"

#include <numbers>

using namespace engine;

ENGINE_TYPE(BirdMovementController, MovementController);

namespace {

/// Path points farther than this from the bird are dropped from the front of its path.
constexpr float ReachableDistance = 50;

} // namespace

void BirdMovementController::Describe(TypeBuilder<BirdMovementController>& type)
{
    ENGINE_FIELDS(type, deltaAngle, stretchX, stretchZ, smoothCount);
}

void BirdMovementController::MakePathSmooth()
{
    if (Path.size() < 2)
        return;
    constexpr float Pi = std::numbers::pi_v<float>;
    const WaypointPath corners = Path;
    const Vec3 here = WorldPosition();
    for (size_t pair = 0; pair + 1 < corners.size(); ++pair) {
        const Vec3 from = corners[pair]->Position();
        const Vec3 to = corners[pair + 1]->Position();
        size_t inserted = 0;
        for (float angle = deltaAngle * Pi * glm::distance(from, to); angle > 0; angle -= deltaAngle) {
            const Vec3 point(angle * stretchX * std::cos(angle) / Pi + to.x, to.y,
                             angle * stretchZ * std::sin(angle) / Pi + to.z);
            // Dropping far points may have shortened the path below the place of the spiral.
            const size_t at = std::min(inserted + 1, Path.size());
            Path.insert(Path.begin() + static_cast<std::ptrdiff_t>(at), std::make_shared<Waypoint>(point));
            ++inserted;
        }
        while (!Path.empty() && glm::distance(Path.front()->Position(), here) > ReachableDistance)
            Path.erase(Path.begin());
    }
}
