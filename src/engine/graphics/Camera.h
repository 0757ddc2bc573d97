#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// A half-line in world space.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An orthographic view along its object's z axis that fills the screen. Nothing is cut off by distance.
/// Screen points are pixels from the bottom-left, viewport points run from 0 to 1; z is the distance from the camera.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera tagged "MainCamera", else the first enabled one; empty without any.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    /// The direction it looks in.
    Vec3 Forward() const;
    float Aspect() const;
    /// Half the visible width and height in units.
    Vec2 HalfExtents() const { return {orthographicSize * Aspect(), orthographicSize}; }
    bool ShowsLayer(int layer) const { return (layerMask >> layer & 1) != 0; }

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point) const { return ScreenToWorldPoint(Vec3(point, 0)); }
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// From world space to the pixels of a picture of the given size.
    Mat4 WorldToPixels(Vec2 pixelSize) const;

    /// Half the visible height in units.
    float orthographicSize = 5;
    /// Cameras with a greater depth draw later.
    float depth = 0;
    /// Laid over what earlier cameras drew; clear by default.
    Color background = Color::Clear();
    /// One bit for each object layer that it shows.
    int layerMask = -1;

    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 WorldToView() const;
};

} // namespace engine
