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

/// A puddle that a soda bottle has spilled. Once it has settled, the next chip destroyed on it mops it up.
class SodaWater : public Immovable, public IGrassEventHandler {
public:
    static void Describe(TypeBuilder<SodaWater>& type);

    Ref<Chip> GetChip() const override;
    void Initialize() override;
    void OnChipDestroy(Ref<Slot> targetSlot) override;
    bool ProcessExplodeIn();
    void SodaCrush();

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Slot> slot;
    int level = 1;
    bool warmingup = false;

private:
    void warmingUp() { warmingup = false; }
    void showCrushPaticle() const;

    int _birth = 0;
    std::vector<Asset<engine::Sprite>> sprites;
    Ref<engine::SpriteRenderer> sr;
};

} // namespace Match3Engine
