#pragma once

#include "core/Basics.h"
#include "match3/board/Position.h"

#include <array>

namespace Match3Engine {

class Chip;

class Slot;

/// What several elements do to, or ask of, their cell and its chip.
namespace CellKit {

/// A cell itself, then the ring around it, from the one below.
inline constexpr std::array<Position, 9> Ring{
    {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

/// The cell at that offset from another, if there is one.
Ref<Slot> CellAt(const Slot& from, Position offset);
/// Notes the present board event in `lastEvent`; false when it stood there already.
bool TakeEvent(int& lastEvent);
/// A bow tie that shows on the cell, if there is a cell, takes a match.
void HitBowTie(Ref<Slot> slot);
bool RestsOnCollector(const Chip& chip);
/// A bomb comes back to life once neither a lock nor a shell holds it.
void WakeBomb(Ref<Chip> chip);
/// A conveyor sets down whatever it has picked up, so a chip that lingers must not leave its cell on the way.
engine::Wait ConveyorStopped(Ref<Chip> chip);
/// Frees the chip's cell and destroys it.
void TakeOff(Ref<Chip> chip);
/// False when the chip has no such clip.
bool PlayDestroyClip(Ref<Chip> chip);
/// Plays it to its end.
Routine AwaitDestroyClip(Ref<Chip> chip);
// These tell the `IChipEventHandler`s.
void AnnounceCreated(Ref<Chip> chip);
void AnnounceDestroyed(Ref<Chip> chip);

bool IsLevelRunning();
bool IsLevelComplete();
/// Reads a level's list of colours, such as "0,2". Pieces that are no numbers are left out.
std::vector<int> ParseColors(const std::string& text);

} // namespace CellKit

} // namespace Match3Engine
