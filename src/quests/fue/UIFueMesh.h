#pragma once

#include "core/Basics.h"
#include "engine/ui/MeshEffect.h"

#include <array>

/// Cuts a rectangular hole into a darkening frame image: the image is sliced without its centre, and the inner
/// corners of its frame are moved onto `corners`, so the outer edge stays where it is.
class UIFueMesh : public engine::MeshEffect {
public:
    static void Describe(TypeBuilder<UIFueMesh>& type);

    /// The vertices that meet at each inner corner of a sliced frame without centre: lower left, upper left,
    /// upper right, lower right. The frame's eight quads run column by column, bottom to top, each listing its
    /// corners lower left, upper left, upper right, lower right.
    static constexpr int c[4][3] = {{2, 7, 13}, {6, 11, 16}, {19, 25, 28}, {14, 21, 24}};

    /// Meshes are built anew for every picture, so there is nothing to mark.
    void UpdateImage() {}
    void OnEnable() override;
    /// Sorts `corners` into lower left, upper left, upper right, lower right, and puts the hole there.
    void ModifyMesh(engine::Mesh& mesh) override;

    /// In the image's local space, in any order.
    std::array<Vec3, 4> corners{};
};
