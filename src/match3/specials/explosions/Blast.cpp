/*
 * Walks outward over the cells around an explosion and pushes the chips there, in rings or along a
 * line, with pauses on the way. Both line sweeps build their offsets in outward order and leave
 * the rest to Sweep, which tests and marks each chip and calls the given push. PushRings reads its
 * offsets from a table and starts the impulse itself. A cell is looked up only when its turn
 * comes, so the chip that is pushed is the one lying there at that moment.
 */
#include "match3/specials/explosions/Blast.h"

#include "engine/animation/ClipPlayer.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/chips/SimpleChip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/effects/ChipAnimations.h"

namespace Match3Engine::Blast {

using Constants::Shape;
using namespace engine;

namespace {

constexpr int LineReach = 9;
constexpr int SideReach = 8;

Shape LineCells(Axis axis)
{
    const Position first = axis == Axis::Horizontal ? Position{-1, 0} : Position{0, 1};
    Shape cells{{0, 0}};
    // Both directions are added for each distance, which keeps the list in outward order: (0, 0),
    // (-1, 0), (1, 0), (-2, 0) and so on for a row, 19 cells in all.
    for (int k = 1; k <= LineReach; ++k)
        cells.insert(cells.end(), {{first.x * k, first.y * k}, {-first.x * k, -first.y * k}});
    return cells;
}

/// The corners next to the centre go with the column, so that a cross pushes no chip twice.
Shape SideCells(Axis axis)
{
    Shape cells;
    // A row starts at 2 and leaves out (1, 1) and its mirror cells, which a column covers with k =
    // 1.
    for (int k = axis == Axis::Horizontal ? 2 : 1; k <= SideReach; ++k) {
        const auto [x, y] = axis == Axis::Horizontal ? Position{k, 1} : Position{1, k};
        cells.insert(cells.end(), {{-x, y}, {x, y}, {x, -y}, {-x, -y}});
    }
    return cells;
}

/// `freedom` keeps the axes along which a chip may be pushed.
Routine Sweep(Centre centre, Shape cells, Axis axis, Vec3 freedom, float pause, Push push)
{
    int previous = -1;
    for (const Position offset : cells) {
        const int distance = std::abs(axis == Axis::Horizontal ? offset.x : offset.y);
        const Ref<Slot> slot = centre.SlotAt(offset);
        if (const Ref<Chip> chip = ExposedChip(slot); chip && IsLoose(*slot, *chip)) {
            MarkPushed(*chip);
            push(*chip, Normalized((slot->WorldPosition() - centre.world) * freedom), distance);
        }
        // The pause follows the first cell of a new distance. In a row, -1 is pushed, then after a
        // pause 1 together with -2, then after another 2 together with -3.
        if (std::exchange(previous, distance) != distance)
            co_await Seconds(pause);
    }
}

} // namespace

Centre Centre::Of(const Slot& slot)
{
    return {{slot.x, slot.y}, slot.WorldPosition()};
}

Ref<Slot> Centre::SlotAt(Position offset) const
{
    return FieldAssistant::main->GetSlot(cell + offset);
}

float Stress(int radius, float distance)
{
    // Radius 3 gives 1.99 / 3.5 = 0.57 at the centre and falls to the threshold of 0.05 at a
    // distance of 36.3 world units.
    return (static_cast<float>(radius) * 0.33f + 1) / (distance + 3.5f);
}

Ref<Chip> ExposedChip(Ref<Slot> slot)
{
    const Ref<Chip> chip = slot ? slot->GetChip() : nullptr;
    return chip && !chip->collapseToPowerup ? chip : nullptr;
}

bool IsLoose(const Slot& slot, const Chip& chip)
{
    return chip.explosionStressEnable && !chip.LockDestroy() && !chip.LockSwap() && !slot.GetBlock() &&
           !slot.IsCovered();
}

bool MarkPushed(const Chip& chip)
{
    const auto simple = chip.GetComponent<SimpleChip>();
    // The flag is set before the id is compared, so a chip whose id is not below ColorCount is
    // marked as well, though the result is false.
    return simple && !std::exchange(simple->bombMove, true) && chip.id < ColorCount;
}

void StopIdleClip(const Chip& chip)
{
    if (chip.animations && chip.animations->IsPlayIdleAnimation(chip.childAnimController))
        chip.childAnimController->Stop();
}

void HitLater(Ref<Slot> slot, float delay)
{
    InvokeOnBoard([slot] { slot->ProcessExplode(); }, delay);
}

Routine PushRings(const Constants::Waves* rings, Centre centre, int force, bool stopIdleClips)
{
    // The index is the force, so 0 to 3 push. Another force still walks the rings, with their
    // pauses and the stopping of idle clips, but moves nothing. `rings` is read again after each
    // pause and has to outlive the routine.
    constexpr std::array Durations{0.2f, 0.28f, 0.37f, 0.36f};
    constexpr float FirstStrength = 0.2f;
    constexpr float LossPerRing = 0.008f;
    constexpr float RingPause = 0.033f;
    if (!rings)
        co_return;

    float strength = FirstStrength;
    for (const Shape& ring : *rings) {
        for (const Position offset : ring) {
            const Ref<Slot> slot = centre.SlotAt(offset);
            const Ref<Chip> chip = slot ? slot->GetChip() : nullptr;
            // This test is looser than IsLoose: a chip that is locked against swaps, or lies under
            // a block or cover, is still pushed.
            if (!chip || !chip->explosionStressEnable || chip->LockDestroy())
                continue;
            if (stopIdleClips)
                StopIdleClip(*chip);
            if (force >= 0 && force < std::ssize(Durations))
                AnimationAssistant::main->AnimateImpulse2(
                    chip->artRoot, Normalized(slot->WorldPosition() - centre.world), strength, Durations[force]);
        }
        // The rings get 0.2, 0.192, 0.184 and so on.
        strength -= LossPerRing;
        co_await Seconds(RingPause);
    }
}

Routine SweepLine(Centre centre, Axis axis, float pause, Push push)
{
    // Sweep takes the cells and the callback by value, since it goes on after this function has
    // returned and its temporaries are gone.
    return Sweep(centre, LineCells(axis), axis, Vec3(1), pause, std::move(push));
}

Routine SweepSides(Centre centre, Axis axis, float pause, Push push)
{
    // The part of the direction along the axis is zeroed, so chips beside a row move straight away
    // from it and not slantwise from the centre.
    const Vec3 across = axis == Axis::Horizontal ? Vec3(0, 1, 1) : Vec3(1, 0, 1);
    return Sweep(centre, SideCells(axis), axis, across, pause, std::move(push));
}

} // namespace Match3Engine::Blast
