/*
 * Converts points between world, screen and viewport space and finds the enabled cameras.
 * `OnEnable` and `OnDisable` maintain the set that `Main` and `All` read. World to screen goes
 * through the `WorldToPixels` matrix, but the way back is worked out from `HalfExtents`, so the
 * two must change together.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/EnabledSet.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ENGINE_TYPE(Camera, Component);

void Camera::Describe(TypeBuilder<Camera>& type)
{
    ENGINE_FIELDS(type, orthographicSize, depth, background, layerMask);
}

Ref<Camera> Camera::Main()
{
    const auto cameras = EnabledSet<Camera>::All();
    for (Camera* camera : cameras) {
        if (camera->Owner()->Tag() == "MainCamera")
            return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Ref<Camera>> Camera::All()
{
    const auto enabled = EnabledSet<Camera>::All();
    std::vector<Ref<Camera>> cameras(enabled.begin(), enabled.end());
    // Stable, so cameras of equal depth keep the set's order.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->depth; });
    return cameras;
}

Vec3 Camera::Forward() const
{
    return Owner()->WorldRotation() * Vec3(0, 0, 1);
}

float Camera::Aspect() const
{
    return Screen::Size().x / Screen::Size().y;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    return Vec3(WorldToPixels(Screen::Size()) * Vec4(point, 1));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const
{
    return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const
{
    return WorldToScreenPoint(point) / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const
{
    // Maps 0..1 to -1..1 and then to units: with a half width of 8, x = 0.75 gives 0.5 and lies 4
    // units from the centre.
    return WorldPosition() + Owner()->WorldRotation() * Vec3((Vec2(point) * 2.f - 1.f) * HalfExtents(), point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    return {ScreenToWorldPoint(point), Forward()};
}

Mat4 Camera::WorldToView() const
{
    // The conjugate of a unit quaternion is its inverse. The translation applies to the point
    // first, then the rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner()->WorldRotation())), -WorldPosition());
}

Mat4 Camera::WorldToPixels(Vec2 pixelSize) const
{
    // The lower bound prevents a division by zero. A height of 1080 and a size of 5 give 108
    // pixels per unit.
    const float pixelsPerUnit = pixelSize.y / 2 / std::max(orthographicSize, PositionTolerance);
    return glm::scale(glm::translate(Mat4(1), Vec3(pixelSize / 2.f, 0)), Vec3(pixelsPerUnit, pixelsPerUnit, 1)) *
           WorldToView();
}

void Camera::OnEnable()
{
    EnabledSet<Camera>::Add(*this);
}

void Camera::OnDisable()
{
    EnabledSet<Camera>::Remove(*this);
}

} // namespace engine
