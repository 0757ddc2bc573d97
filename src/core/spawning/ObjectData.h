#pragma once

#include "engine/scene/SceneObject.h"

/// A template that is cloned once at a given place in the world, and not again until it is reset.
struct ObjectData {
    static void Describe(engine::TypeBuilder<ObjectData>& type);

    /// The clone; empty when it has been triggered before.
    engine::Ref<engine::SceneObject> Trigger(engine::Ref<engine::SceneObject> parent = {});
    void ResetTrigger() { triggered = false; }

    engine::Vec3 m_position{0};
    /// In degrees.
    engine::Vec3 m_rotation{0};
    engine::Ref<engine::SceneObject> m_gameObject;
    bool triggered = false;
};
