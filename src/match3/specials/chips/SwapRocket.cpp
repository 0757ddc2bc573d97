/*
 * Flies a chip along a row or column for the price of one move. Swaps and clicks are handed to the
 * visitor, and Activate starts the flight. DestroyLine then goes from cell to cell with
 * GetNextSlot and MoveTo, hits each one, explodes on the last, adds energy and removes the chip.
 * The session is busy until the coroutine ends.
 */
#include "match3/specials/chips/SwapRocket.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/SwapExtension.h"
#include "match3/elements/chips/SimpleChip.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/explosions/MapExplosionInstruction.h"

namespace Match3Engine {

using namespace engine;

namespace {

constexpr int FlightOrder = 21;

void ShowScore(const Slot& slot)
{
    constexpr int Score = 60;
    const Ref<Chip> chip = slot.GetChip();
    const Ref<SimpleChip> simple = chip ? chip->GetComponent<SimpleChip>() : nullptr;
    // Chips under a block or honey, locked chips and those already matching show no score.
    if (simple && !simple->bombMove && chip->id < ColorCount && !chip->matching && !chip->LockDestroy() &&
        !chip->LockSwap() && !slot.GetBlock() && !slot.GetAbility<HoneyAbility>())
        HUDController::SetScorePopup(slot.WorldPosition(), chip->id, Score);
}

} // namespace

ENGINE_TYPE(SwapRocket, Chip);
ENGINE_TYPE(RocketLayer, Component);

void SwapRocket::Describe(TypeBuilder<SwapRocket>& type)
{
    ENGINE_REQUIRED(type, flyRocket, fire, rocket, rocketRenderer);
    ENGINE_FIELDS(type, explosionRadius, rainbowEnergy, speed);
}

void SwapRocket::OnCreate()
{
    // Rockets side by side share their id, but only the player sets one off: a match would mark them as going
    // while nothing of theirs takes them off the board.
    SetLockMatch(true);
    // Built once from the radius at creation, so a later change of explosionRadius does not reach
    // it.
    _explosion = std::make_shared<MapExplosionInstruction>(Constants::GetExplosionMap1(explosionRadius),
                                                           Constants::GetImpulseMap1(explosionRadius), explosionRadius);
    fire->SetActive(false);
}

bool SwapRocket::DoSwap(IHandlerVisitor& visitor, Side swapSide)
{
    visitor.OnSwap(Ref<SwapRocket>(this), swapSide);
    return true;
}

// A click on a rocket that is moving, locked or without a cell is swallowed: it returns true but
// tells the visitor nothing.
bool SwapRocket::DoClick(IHandlerVisitor& visitor)
{
    if (!swapping && !move && !LockSwap() && !swappingAnim && GetSlot() && SwapExtension::SwapUnlocked(*GetSlot()))
        visitor.OnClick(Ref<SwapRocket>(this));
    return true;
}

void SwapRocket::Activate(Side swapSide)
{
    // The exchange reads and sets the flag in one step, so a second call ends here and takes no
    // further move.
    if (std::exchange(_activated, true))
        return;
    destroing = true;
    AudioAssistant::Shot(Constants::ROCKET_FLY_SOUND);
    StartRoutine(DestroyLine(swapSide));
}

Ref<Slot> SwapRocket::GetNextSlot(Ref<Slot> currSlot, Side swapSide)
{
    if (std::ranges::count(Utils::straightSides, swapSide) == 0)
        return nullptr;
    Position cell{currSlot->x, currSlot->y};
    // The longer side of the board is enough steps to pass the edge from any cell: nine on a board
    // of 9 by 7. A hole costs a step and the search goes on behind it.
    for (int left = std::max(FieldAssistant::Width(), FieldAssistant::Height()); left > 0; --left) {
        cell = cell + Utils::SideOffset(swapSide);
        if (const Ref<Slot> slot = FieldAssistant::main->GetSlot(cell))
            return slot;
    }
    return nullptr;
}

Routine SwapRocket::DestroyLine(Side side)
{
    SessionAssistant::SetMovesCount(SessionAssistant::MovesCount() - 1);
    // One event covers the whole flight, not one for each cell.
    SessionAssistant::CountEvent();
    ++SessionAssistant::main->bombExplodeEventsCount;
    const BusyHold hold{Busy::animate, Busy::matching};
    SetFlyState(side);

    Ref<Slot> last = GetSlot();
    // With no cell ahead the loop is skipped, and the rocket explodes on its own cell.
    while (const Ref<Slot> next = GetNextSlot(last, side)) {
        co_await MoveTo(next->WorldPosition());
        // Before the hit, because it reads the chip that the hit may take away.
        ShowScore(*next);
        next->ProcessExplode();
        last = next;
    }
    // Only hidden, because the coroutine still needs the chip and its owner after the explosion.
    artRoot->SetActive(false);
    co_await _explosion->Do(last);
    SessionAssistant::logic->CollectEnergy(static_cast<float>(rainbowEnergy), Owner());
    ParentRemove();
    Destroy(Owner());
}

Routine SwapRocket::MoveTo(Vec3 position)
{
    // In the plane, because a chip keeps resetting its depth.
    while (!SamePosition(Utils::SetZ(WorldPosition(), position.z), position)) {
        // At speed 5 a frame of 0.02 seconds covers 0.1, so a cell takes about ten frames.
        // MoveTowards stops at the target, which lets the loop end.
        SetWorldPosition(MoveTowards(Utils::SetZ(WorldPosition(), position.z), position, speed * Time::Delta()));
        co_await NextFrame();
    }
}

void SwapRocket::SetFlyState(Side side)
{
    rocketRenderer->sprite = flyRocket;
    rocketRenderer->SetSorting(Constants::PARTICLES_RENDER_LAYER, FlightOrder);
    fire->SetActive(true);
    // Angle 0 points up, and also serves any side that is not named here.
    rocket->SetLocalAngle(side == Side::Left ? 90 : side == Side::Right ? -90 : side == Side::Bottom ? 180 : 0);
}

// Uses the order of the rocket's sprite in flight. Without a mesh renderer it does nothing.
void RocketLayer::OnStart()
{
    if (const auto mesh = GetComponent<MeshRenderer>())
        mesh->SetSorting(Constants::PARTICLES_RENDER_LAYER, FlightOrder);
}

} // namespace Match3Engine
