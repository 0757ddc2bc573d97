#pragma once

#include "core/Basics.h"
#include "match3/board/Constants.h"

namespace Match3Engine {
class Chip;
class Slot;
} // namespace Match3Engine

/// The pushes and hits that all explosions share.

namespace Match3Engine::Blast {

/// The middle of an explosion.
struct Centre {
    static Centre Of(const Slot& slot);

    Ref<Slot> SlotAt(Position offset) const;

    Position cell;
    Vec3 world{0};
};

/// Chips under less stress than this are not pushed.
inline constexpr float StressThreshold = 0.05f;
float Stress(int radius, float distance);

/// The cell's chip, unless that is on its way into a new special chip.
Ref<Chip> ExposedChip(Ref<Slot> slot);
/// Whether nothing holds the chip in its cell.
bool IsLoose(const Slot& slot, const Chip& chip);
/// True the first time that a plain chip is pushed, which is when it scores.
bool MarkPushed(const Chip& chip);
void StopIdleClip(const Chip& chip);

void HitLater(Ref<Slot> slot, float delay);

/// Pushes the chips around a blast of that force outward, one ring after the other.
Routine PushRings(const Constants::Waves* rings, Centre centre, int force, bool stopIdleClips = false);

enum class Axis { Horizontal, Vertical };
/// Gets a loose chip, the direction away from the blast, and its distance in cells along the axis.
using Push = std::function<void(const Chip& chip, Vec3 direction, int distance)>;
inline constexpr float SweepForce = 0.12f;
inline constexpr float SweepDuration = 0.06f;

/// Run outward from the centre with a pause at each new distance: along the line itself, or beside it.
Routine SweepLine(Centre centre, Axis axis, float pause, Push push);
Routine SweepSides(Centre centre, Axis axis, float pause, Push push);

} // namespace Match3Engine::Blast
