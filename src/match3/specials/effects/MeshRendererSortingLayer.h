#pragma once

#include "core/Basics.h"

namespace engine {
class Renderer;
}

namespace Match3Engine {

/// Gives a renderer its sorting when it starts.
class MeshRendererSortingLayer : public Component {
public:
    static void Describe(TypeBuilder<MeshRendererSortingLayer>& type);

    void SetLayer();

    void OnStart() override { SetLayer(); }

    /// By default that of its own object.
    Ref<engine::Renderer> rendererToChange;
    std::string sortingLayer = "Default";
    int sortingOrderInLayer = 0;
};

} // namespace Match3Engine
