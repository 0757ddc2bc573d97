/*
 * Plays the cake spade's use as one coroutine: the tool enters, the row is swept, and then the
 * booster is used up and the tool cleared away. The sweep starts at the row's left end, whichever
 * of its cells was tapped.
 */
#include "match3/input/boosters/CakeSpadeBoosterHandlerVisitor.h"

#include "match3/board/cells/Slot.h"
#include "match3/input/boosters/BoosterEffect.h"
#include "match3/session/Busy.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr float EntryDelay = 0.5f;
constexpr float SoundDelay = 0.2f;
constexpr float CutDelay = 0.1f;
constexpr float LingerTime = 2.5f;
/// The animation runs along the row towards this world x, and beyond.
constexpr float AnchorX = 4;

} // namespace

CakeSpadeBoosterHandlerVisitor& CakeSpadeBoosterHandlerVisitor::GetInstance()
{
    static CakeSpadeBoosterHandlerVisitor instance;
    return instance;
}

Routine CakeSpadeBoosterHandlerVisitor::EffectRoutine(Ref<Slot> slot)
{
    // Optional, so that it can be ended before `UseUp` while the coroutine goes on to `Close`.
    std::optional<Use> use(std::in_place);
    BusyHold hold{Busy::animate, Busy::matching};
    co_await Seconds(EntryDelay);
    AudioAssistant::Shot("arrow", SoundDelay);
    // The height comes from the tapped cell, the x is the same for every column.
    const Ref<BoosterEffect> spade = BringTool("CakeSpadeOta", slot, {AnchorX, slot->WorldPosition().y, 0});
    spade->ShowFX();
    co_await Seconds(CutDelay);
    co_await Sweep(EndOfLine(slot, MoveDirection::Left), MoveDirection::Right, "CakeSpadeCrush");
    hold.Release();
    co_await Seconds(2 * SettleTime);
    use.reset();
    UseUp([&] { return slot->ProcessBooster(type); });
    co_await Close(spade, LingerTime);
}

} // namespace Match3Engine
