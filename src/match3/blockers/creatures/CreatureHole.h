#pragma once

#include "match3/elements/Immovable.h"

namespace Match3Engine {

class Slot;

/// A cell on which creatures are born.
class CreatureHole : public Immovable {
public:
    Ref<Chip> GetChip() const override;
    void Initialize() override {}

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Slot> slot;
    /// Of the newborn; -1 is a random one.
    int color = -1;
    bool plus = false;
    bool random = false;
};

class LizardHole : public CreatureHole {};
class StoneGolemHole : public CreatureHole {};
class UnicornHole : public CreatureHole {};

} // namespace Match3Engine
