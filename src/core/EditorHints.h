// Marks and hooks for a template editor. The running game reads none of them.
#pragma once

#include "engine/scene/SceneObject.h"

/// Marks a field that takes one transform value of an object that is dropped on it.
struct DropPropertyAttribute {
    enum class Type { Position, Rotation, LossyScale, LocalPosition, LocalRotation, LocalScale };

    Type type = Type::Position;
};

/// Marks an enumeration that is edited as a set of flags.
struct EnumFlagsAttribute {};

/// Marks a field that names a sorting layer.
struct SortingLayerAttribute {};

/// Hears that an instance has been brought up to date with its template.
struct MouldExtension {
    static void OnMouldInstanceUpdate(engine::Ref<engine::SceneObject> /*instance*/) {}
};
