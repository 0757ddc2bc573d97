#pragma once

#include "match3/blockers/Block.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A well that never breaks. Each time it runs dry it turns five chips to its colour, which is its `id`, and refills.
class Well : public Block {
public:
    static void Describe(TypeBuilder<Well>& type);

    void Initialize() override;
    void TryCrush() override;
    virtual void Restore();

private:
    void ShowWater(int steps);
    void TintMarkers(Color tint);

    /// Where the converted chips start.
    std::vector<Ref<SceneObject>> chipSlots;
    std::vector<Ref<engine::SpriteRenderer>> levelSprites;
};

} // namespace Match3Engine
