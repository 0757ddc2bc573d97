#pragma once

#include "match3/level/CachedItems.h"
#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

class Chip;
class Firework;
class SlotGenerator;

/// Has fireworks drop onto the board while it holds fewer than the level wants.
class FireworkMiniLogic : public LevelMiniLogic {
public:
    void Initialize(const FieldData& fd) override;
    void ResetAll() override;

    void Update() override;
    void OnDestroy() override { StopListening(); }

private:
    void ChipGenerationHandler(Ref<Chip> generatedChip, Ref<SlotGenerator> sg);
    void StopListening();

    /// In percent, for each new chip.
    int _bornChance = 0;
    int _maxOnField = 0;
    /// Fireworks are on offer to the generators.
    bool _waitForGeneration = false;
    CachedItems<Firework> _fireworks;
};

} // namespace Match3Engine
