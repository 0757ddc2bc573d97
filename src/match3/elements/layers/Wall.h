#pragma once

#include "match3/board/support/EventManager.h"
#include "match3/elements/Immovable.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Chip;
class Slot;

/// An unbreakable fence on the top or right edge of a cell, which cuts the link to the neighbour there.
class Wall : public Immovable, public IGrassEventHandler {
public:
    static void Describe(TypeBuilder<Wall>& type);

    Ref<Chip> GetChip() const override;
    void Initialize() override;
    void OnChipDestroy(Ref<Slot>) override { WallCrush(); }
    bool ProcessExplodeIn();
    void WallCrush() {}

    void OnCreate() override;
    void OnDestroy() override;

    int x = 4;
    int y = 3;
    /// It lies on the top edge.
    bool h = false;
    Ref<Slot> slot;
    /// A wall has no levels; kept with the template.
    int level = 1;

private:
    std::vector<Asset<engine::Sprite>> sprites;
    Ref<engine::SpriteRenderer> sr;
};

} // namespace Match3Engine
