#pragma once

#include "match3/board/art/ArtRootComponent.h"

namespace engine {
class Renderer;
}

namespace Match3Engine {

/// For art of several renderers on one sorting layer, listed from front to back.
class ArtRootGroup : public ArtRootComponent {
public:
    static void Describe(TypeBuilder<ArtRootGroup>& type);

    /// These two throw for a group that is empty or spread over several layers.
    std::string GetLayer() const override;
    void SetLayer(const std::string& layer) override;
    int GetOrderLayer() const override;
    /// The first renderer gets this order, each further one the next lower.
    void SetOrderLayer(int layer) override;

    bool OnceGroupLayer() const;
    bool GroupInitiazized() const { return !renderers.empty(); }
    void GroupLayerSetter(const std::string& layer);

    void OnCreate() override;
    void OnDestroy() override { renderers.clear(); }

    std::vector<Ref<engine::Renderer>> renderers;

private:
    void RequireInitialized() const;

    bool _initialized = false;
};

} // namespace Match3Engine
