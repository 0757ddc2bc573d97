#pragma once

#include "engine/graphics/Camera.h"

#include <optional>

namespace engine {

class BoxCollider;

/// Where a ray enters a box.
struct RayHit {
    Ref<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// A box in its object's space that rays find while it is enabled.
class BoxCollider : public Component {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    /// The nearest box that the ray enters. A box around the ray's origin is not hit.
    static std::optional<RayHit> Raycast(const Ray& ray, int layerMask = -1);
    /// All boxes that the ray enters, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, int layerMask = -1);

    /// The other enabled boxes whose world-aligned bounds touch this one's.
    std::vector<Ref<BoxCollider>> Overlapping() const;

    Vec3 center{0};
    Vec3 size{1};
    /// A trigger is hit by rays but does not set off a `TriggerVolume`.
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<float> EntryDistance(const Ray& ray) const;
    std::pair<Vec3, Vec3> WorldCorners() const;
};

} // namespace engine
