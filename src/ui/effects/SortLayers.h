#pragma once

// Components that put renderers on a sorting layer when they start.

#include "core/Basics.h"

namespace engine {
class Renderer;
}

/// Puts the trails on and below its object among the particles, at order 1.
class TrailLayer : public Component {
public:
    void SetLayer();

    void OnStart() override { SetLayer(); }
};

/// Puts the trail of its object among the particles.
class TrailSortLayer : public Component {
public:
    void setTrailRenderer();

    void OnStart() override { setTrailRenderer(); }
};

/// Gives any renderer a layer and an order.
class RendererSortLayer : public Component {
public:
    static void Describe(TypeBuilder<RendererSortLayer>& type);

    void OnStart() override;

private:
    Ref<engine::Renderer> renderer;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};
