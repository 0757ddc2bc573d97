#pragma once

#include "core/Basics.h"
#include "match3/refill/chipsets/ChanceChipset.h"

namespace Match3Engine {

class Chip;
class Slot;
class SlotForChip;
struct VirtualChip;

/// The source of new chips in a cell: it decides their ids and makes them.
class SlotGenerator : public Component, public ChanceChipset {
public:
    /// Returns true when it has made the chip itself.
    using ChipManualCreation = std::function<bool(Ref<SlotGenerator>)>;
    using ChipCreatedEvent = Event<Ref<Chip>, Ref<SlotGenerator>>;

    /// One of its own extra chips, else one that the level's chip set offers just now, else a colour.
    int GetRandomChipId() override;
    int GetRandomSimpleChipId() override;

    /// Makes one chip directly, when the cell is free for it.
    void UpdateCalledByDod();
    /// Makes the real chip for one of the simulated fall and sends it along its path.
    void GenerateChip(const VirtualChip& simulateChip, int chipID);

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Slot> slot;
    Ref<SlotForChip> slotForChip;
    ChipManualCreation GenerateManual;
    ChipCreatedEvent OnChipGenerated;
    /// The level marks the cell as a generator; others may only live in the top row.
    bool isAuto = false;
    Ref<Chip> LastChipGenerated;
    /// How many chips the present simulated fall has queued here.
    int ChipToBeBorn = 0;
    /// The extra chip that the level names for this cell, and its chance in percent.
    int GID = 0;
    int GWeight = 0;
    /// Whether its own extra chips may drop now.
    bool ExtraChipEnabled = false;

private:
    int StillAllowed(int chipID) const;
};

} // namespace Match3Engine
