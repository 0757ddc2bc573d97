#pragma once

#include "core/Basics.h"
#include "core/Pending.h"
#include "engine/ui/MeshEffect.h"

#include <array>

/// Cuts a rectangular hole into a darkening image.
class UIFueMesh : public engine::MeshEffect {
public:
    /// Meshes are built anew for every picture, so there is nothing to mark.
    void UpdateImage() {}
    void ModifyMesh(engine::Mesh&) override { Pending(); }

    std::array<Vec3, 4> corners{};
};
