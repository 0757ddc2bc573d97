#pragma once

#include "core/Basics.h"
#include "engine/ui/MeshEffect.h"

/// Gives each vertex of an image its own colour. With the wrong number of colours the image turns invisible.
class SimpleGradient : public engine::MeshEffect {
public:
    static void Describe(TypeBuilder<SimpleGradient>& type);

    void ModifyMesh(engine::Mesh& mesh) override;

    std::vector<Color> colors = std::vector<Color>(4, Color::Clear());
};
