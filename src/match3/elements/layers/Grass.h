#pragma once

#include "match3/board/support/EventManager.h"
#include "match3/elements/Immovable.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Chip;
class Slot;

/// A lawn under the chips that loses a level with each chip destroyed on its cell.
class Grass : public Immovable, public IGrassEventHandler {
public:
    static void Describe(TypeBuilder<Grass>& type);

    Ref<Chip> GetChip() const override;
    void Initialize() override;
    void OnChipDestroy(Ref<Slot> targetSlot) override;
    void SetLevel(int lvl);
    /// For an explosion on a cell without a chip.
    bool ProcessExplodeIn();
    Routine GrassCrush();

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Slot> slot;
    /// At 0 it is on its way out, and counts as absent.
    int level = 1;
    bool isPurple = false;

private:
    void ShowLevel();
    void ReportCleared();

    std::vector<Asset<engine::Sprite>> sprites;
    /// By level, from 0.
    std::vector<Asset<engine::Material>> materials;
    Asset<engine::Sprite> spritesPurple;
    Ref<engine::SpriteRenderer> sr;
};

} // namespace Match3Engine
