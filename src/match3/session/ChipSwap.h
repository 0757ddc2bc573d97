#pragma once

#include "match3/board/Solution.h"
#include "match3/session/Busy.h"

namespace Match3Engine {

class AnimationAssistant;
class Chip;
class Slot;

/// One swap from the drag to its outcome: of two chips, or of one into an empty cell. It holds the board still while
/// it exists, and however it ends, the chips that are left stand free in their cells.
class ChipSwap {
public:
    /// `target` may be none.
    ChipSwap(Ref<AnimationAssistant> assistant, Ref<Chip> dragged, Ref<Chip> target, Ref<Slot> targetSlot, Side side);
    ChipSwap(const ChipSwap&) = delete;
    ~ChipSwap();

    Routine SwapTwo();
    Routine MoveOne();

    /// A tapped bomb allows the refill a cascade that suits its kind.
    static void LimitChainForBomb(const Chip& chip);

private:
    /// A chip on its way from one cell to the other.
    struct Mover {
        Ref<Chip> chip;
        Ref<Slot> from, to;
        int layerOrder = 0;
        /// What it matches in its new cell.
        std::optional<Solution> solution;
    };

    std::vector<Mover*> Movers();
    bool HasLostChip();
    void Begin();
    void RaiseChips();
    void PlaySwapClips();
    void ShowRainbows(bool mixing);
    void PlayIdleClips();
    void Place(float fraction);
    Routine Slide(bool forward);
    void Occupy(bool forward);
    Routine BounceBack();
    void Settle();

    static int Evaluate(Mover& mover, const Chip& partner, bool isDragged);
    void Resolve(int count);
    void LimitChain(int count) const;
    void HandOver(const Mover& special, const Mover& partner) const;
    static void SetOffLoneBomb(const Mover& bomb, const Mover& partner);

    Ref<AnimationAssistant> assistant;
    BusyHold hold{Busy::animate, Busy::swappingAnimation};
    Mover dragged, target;
    Side side;
    /// Two special chips of one kind merge in the target's cell.
    bool powerupMix = false;
    bool raised = false;
    float progress = 0;
};

} // namespace Match3Engine
