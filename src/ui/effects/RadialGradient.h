#pragma once

#include "core/Basics.h"
#include "engine/ui/MeshEffect.h"

/// Turns an image into a fan around its pivot, with one colour in the middle and another on the rim.
class RadialGradient : public engine::MeshEffect {
public:
    static void Describe(TypeBuilder<RadialGradient>& type);

    void ModifyMesh(engine::Mesh& mesh) override;

    Color color0;
    Color color1;
    /// The corners of the rim.
    int points = 4;
};
