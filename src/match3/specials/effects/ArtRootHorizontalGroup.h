#pragma once

#include "match3/board/art/ArtRootComponent.h"

namespace engine {
class Renderer;
}

namespace Match3Engine {

/// For art of several renderers that all share one layer and order.
class ArtRootHorizontalGroup : public ArtRootComponent {
public:
    static void Describe(TypeBuilder<ArtRootHorizontalGroup>& type);

    std::string GetLayer() const override;
    void SetLayer(const std::string& layerName) override;
    int GetOrderLayer() const override;
    void SetOrderLayer(int layerNumber) override;

    std::vector<Ref<engine::Renderer>> renderers;
};

} // namespace Match3Engine
