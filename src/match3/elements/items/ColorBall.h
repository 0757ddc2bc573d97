#pragma once

#include "match3/elements/items/CollectOnHitChip.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

struct CellData;

/// Collected by an explosion, or by a match of its colour beside it.
class ColorBall : public CollectOnHitChip {
public:
    static void Describe(TypeBuilder<ColorBall>& type);

    void Initialize(const CellData& cell);

    bool DoMatchNear(int nearId) override { return nearId == targetReactionColor && Collect(); }
    bool DoClick(IHandlerVisitor& visitor) override;

    int targetReactionColor = -1;

private:
    Ref<engine::SpriteRenderer> bodyRenderer;
};

} // namespace Match3Engine
