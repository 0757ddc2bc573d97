/*
 * Clears the tapped cell's column from its lowest cell upwards. The inherited OnClick admits the
 * tap and starts EffectRoutine, which places the bag, waits out the squeeze, lets Sweep explode
 * the cells and then pays through UseUp. The use and the busy hold both begin before the first
 * wait.
 */
#include "match3/input/boosters/PastryBagBoosterHandlerVisitor.h"

#include "match3/board/cells/Slot.h"
#include "match3/input/boosters/BoosterEffect.h"
#include "match3/session/Busy.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr float SqueezeTime = 1.984f;

} // namespace

PastryBagBoosterHandlerVisitor& PastryBagBoosterHandlerVisitor::GetInstance()
{
    static PastryBagBoosterHandlerVisitor instance;
    return instance;
}

Routine PastryBagBoosterHandlerVisitor::EffectRoutine(Ref<Slot> slot)
{
    std::optional<Use> use(std::in_place);
    BusyHold hold{Busy::animate, Busy::matching};
    AudioAssistant::Shot("champagne");
    const Ref<Slot> bottom = EndOfLine(slot, MoveDirection::Down);
    Log("the column runs from {} to {}", bottom->Name(), EndOfLine(slot, MoveDirection::Up)->Name());
    const Ref<BoosterEffect> bag = BringTool("PastryBagOta", slot, bottom->WorldPosition() - Vec3(0, 1, 0));
    co_await Seconds(SqueezeTime);
    bag->ShowFX();
    co_await Sweep(bottom, MoveDirection::Up, "PastryBagCrush");
    // The hold ends with the last explosion, while the use lasts 0.3 s longer.
    hold.Release();
    co_await Seconds(SettleTime);
    use.reset();
    UseUp([&] { return slot->ProcessBooster(type); });
    co_await Close(bag);
}

} // namespace Match3Engine
