#pragma once

#include "core/Basics.h"
#include <array>

namespace Match3Engine {

class Slot;
class ThrowingBlock;

/// The round that the regrowing tree and the bubble machine share: three hits, a throw along arcs, and a new start.
class RegrowingThrow : public std::enable_shared_from_this<RegrowingThrow> {
public:
    static constexpr int MaxThrown = 3;
    static constexpr int FirstSortingOrder = 21;

    virtual ~RegrowingThrow() = default;

    /// Whether a thrown thing may land on the cell's chip.
    static bool CanReplace(Ref<Slot> cell);
    /// Removes a random cell from the list.
    static Ref<Slot> DrawTarget(std::vector<Ref<Slot>>& targets);

protected:
    static constexpr float FlightSeconds = 1.2f;

    /// The block's animation codes.
    struct Animations {
        /// After a hit, by the level that is left.
        std::array<int, 3> byLevel;
        int throwing;
        int emptied;
        int regrown;
    };

    explicit RegrowingThrow(Animations animations) : animations(animations) {}

    void Hit(Ref<ThrowingBlock> context);
    virtual int ThrowLimit() { return MaxThrown; }
    virtual void ShowBare(Ref<ThrowingBlock>, bool) {}
    /// Starts one flight. `left` counts down to 1, and `order` rises with each thing thrown.
    virtual void Throw(Ref<ThrowingBlock> context, Ref<Slot> target, int left, int order) = 0;
    /// Puts the block's trail, for the time of a flight, and a new flight object on a thrown thing.
    static Ref<SceneObject> AttachFlight(Ref<ThrowingBlock> context, Ref<SceneObject> thrown, Ref<SceneObject> art);

private:
    Routine Spawn(Ref<ThrowingBlock> context);

    Animations animations;
    bool _animating = false;
};

} // namespace Match3Engine
