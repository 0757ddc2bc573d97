#pragma once

#include "engine/reflect/TypeInfo.h"

/// A vector as the save stores it, with named components.
struct SavedVector {
    static void Describe(engine::TypeBuilder<SavedVector>& type);
    static SavedVector Of(engine::Vec3 vector) { return {vector.x, vector.y, vector.z}; }

    bool operator==(const SavedVector&) const = default;

    float x = 0, y = 0, z = 0;
};
