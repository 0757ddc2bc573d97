#pragma once

#include "match3/board/chips/ChipBehaviour.h"

namespace engine {
class ClipPlayer;
} // namespace engine

namespace Match3Engine {

class Chip;
class Slot;

/// A hidden ornament of a cell that notes when the cell has been cleared of all its covers.
class BowTie : public ChipBehaviour {
public:
    static void Describe(TypeBuilder<BowTie>& type);

    Ref<Chip> GetChip() const override;
    void Initialize(int _diff, int chiptype);
    /// Shows it if that is its difficulty.
    void ShowBowTie(int _diff);
    bool ProcessMatchIn();
    bool ProcessExplodeIn() { return ProcessMatchIn(); }
    bool ProcessMatchNear(int /*nearId*/) { return false; }
    void TryDestroyFunction();

    void OnCreate() override;
    void OnDestroy() override;

    bool isDestorying = false;
    int diff = 0;
    Ref<Slot> slot;

private:
    int _eventCountBorn = 0;
    Ref<engine::ClipPlayer> animationController;
};

} // namespace Match3Engine
