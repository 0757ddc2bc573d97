/*
 * Gives the bubble machine its part of the shared throwing round: the animation codes, a limit
 * taken from the level's goal, and the flight of one bubble. `TryCrush` passes hits to `Hit`,
 * whose round then calls `ThrowLimit` once and `Throw` for each target.
 */
#include "match3/blockers/throwers/BubbleMachineImpl.h"

#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/blocks/BubbleMachine.h"
#include "match3/elements/covers/BubbleAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/specials/effects/flights/ParabolaCurveBubble.h"

using namespace engine;

namespace Match3Engine {

// `byLevel` is indexed by the level left, so the first hit, which leaves 2, plays 30 and the third
// plays 10.
BubbleMachineImpl::BubbleMachineImpl()
    : RegrowingThrow({.byLevel = {10, 20, 30}, .throwing = 10, .emptied = 0, .regrown = 0})
{
}

void BubbleMachineImpl::TryCrush(Ref<BubbleMachine> context)
{
    Hit(context);
}

int BubbleMachineImpl::ThrowLimit()
{
    const Ref<CollectLevelLogic> logic = CollectLevelLogic::Current();
    const TaskPtr goal = logic ? logic->GetTask(ChipType::BubbleMachine) : nullptr;
    if (!goal)
        return 0;
    // Bubbles already on the board count as collected: a need of 20 with 15 collected and 3 on the
    // board gives 2. A negative result becomes 0.
    const int needed = goal->Need() - goal->Collected() - FieldAssistant::GetCachedItemsCount<BubbleAbility>();
    return std::clamp(needed, 0, MaxThrown);
}

void BubbleMachineImpl::Throw(Ref<ThrowingBlock> context, Ref<Slot> target, int, int)
{
    const auto bubble = ContentAssistant::main->GetItem<BubbleAbility>("1005_BubbleAbility", context->WorldPosition());
    bubble->Initialize(1);
    bubble->Owner()->SetLocalScale(Vec3(1));

    const auto flight = AttachFlight(context, bubble->Owner(), bubble->Owner())->GetComponent<ParabolaCurveBubble>();
    flight->SetData(context->slot, target, bubble, FlightSeconds);
    flight->start = true;
}

} // namespace Match3Engine
