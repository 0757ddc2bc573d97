/*
 * Small helpers that elements share for asking about a cell or chip and for acting on it. They
 * keep no state of their own: the board comes from `FieldAssistant`, the event count and level
 * logic from `SessionAssistant`, and the listeners from `EventManager`.
 */
#include "match3/elements/CellKit.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/data/Strings.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/support/EventManager.h"
#include "match3/elements/covers/FullLockAbility.h"
#include "match3/elements/layers/BowTie.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/effects/ChipAnimations.h"

#include <charconv>

using namespace engine;

namespace Match3Engine {

Ref<Slot> CellKit::CellAt(const Slot& from, Position offset)
{
    return FieldAssistant::main->GetSlot(Position{from.x, from.y} + offset);
}

bool CellKit::TakeEvent(int& lastEvent)
{
    const int now = SessionAssistant::EventCount();
    // `exchange` stores the new count and returns the old one. With 4 noted and a count of 5 the
    // result is true and 5 is noted; a second call in the same event compares 5 with 5 and gives
    // false.
    return std::exchange(lastEvent, now) != now;
}

void CellKit::HitBowTie(Ref<Slot> slot)
{
    if (const Ref<BowTie> bowTie = slot ? slot->GetBowTie() : nullptr)
        bowTie->ProcessMatchIn();
}

bool CellKit::RestsOnCollector(const Chip& chip)
{
    // A chip that is held against gravity, away from its holder or in the middle of a swap does
    // not count, even above a collector.
    return !chip.LockGravity() && chip.IsAtHolder() && !chip.swappingAnim && chip.GetSlot() &&
           chip.GetSlot()->GetCollector();
}

void CellKit::WakeBomb(Ref<Chip> chip)
{
    const Ref<Bomb> bomb = chip->GetComponent<Bomb>();
    // A chip that has no cell cannot be held by a lock, so only its shell matters then.
    if (bomb && !chip->shell && !(chip->GetSlot() && chip->GetSlot()->GetLock()))
        bomb->SetIdleAnimation(true);
}

Wait CellKit::ConveyorStopped(Ref<Chip> chip)
{
    // The condition keeps its own copy of the reference, since it is tested after this function
    // has returned.
    return Until([chip] { return !chip->GetAbility<FullLockAbility>(); });
}

void CellKit::TakeOff(Ref<Chip> chip)
{
    // Detaching comes first, so that the cell does not go on holding a chip that is being
    // destroyed.
    chip->ParentRemove();
    Destroy(chip->Owner());
}

bool CellKit::PlayDestroyClip(Ref<Chip> chip)
{
    return chip->animations && chip->animations->PlayDestroyAnimation(chip->animController);
}

// Ends at once when there is no clip to play.
Routine CellKit::AwaitDestroyClip(Ref<Chip> chip)
{
    // Waiting for this clip by name, since a looping one may follow it.
    if (PlayDestroyClip(chip))
        co_await While([player = chip->animController, clip = chip->animController->PlayingClip()] {
            return player->IsPlaying(clip);
        });
}

void CellKit::AnnounceCreated(Ref<Chip> chip)
{
    EventManager::Notify<IChipEventHandler>([chip](IChipEventHandler& handler) { handler.OnCreated(chip); });
}

void CellKit::AnnounceDestroyed(Ref<Chip> chip)
{
    EventManager::Notify<IChipEventHandler>([chip](IChipEventHandler& handler) { handler.OnDestroyed(chip); });
}

bool CellKit::IsLevelRunning()
{
    // Without a `LevelLogic` the level counts as neither running nor complete.
    const Ref<LevelLogic> logic = SessionAssistant::logic;
    return logic && logic->IsPlaying() && !logic->IsFinished();
}

bool CellKit::IsLevelComplete()
{
    return SessionAssistant::logic && SessionAssistant::logic->IsComplete();
}

std::vector<int> CellKit::ParseColors(const std::string& text)
{
    std::vector<int> colors;
    for (const std::string& piece : SplitNonEmpty(text, ", ")) {
        int color = 0;
        // `from_chars` reads the leading number and ignores the rest, so "3x" gives 3. A number
        // too large for an `int` is left out.
        if (std::from_chars(piece.data(), piece.data() + piece.size(), color).ec == std::errc())
            colors.push_back(color);
    }
    return colors;
}

} // namespace Match3Engine
