/*
 * Runs the ghosts' turn: it waits until none is moving, lets each standing one act, waits for
 * those moves and then logs the births due. Acting means recovering by one step or walking to a
 * random free neighbour cell. A walk is a routine of its own, which TakeTurn starts through
 * StartMove and gathers in AwaitMoves. What changes cells is the ability, handed from one slot to
 * the other; no chip is swapped here.
 */
#include "match3/blockers/creatures/MinionMiniLogic.h"

#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/covers/MinionAbility.h"
#include "match3/elements/ice/Freezing.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {
constexpr int Healthy = 2;
constexpr int Weakened = 1;
constexpr std::array<Position, 4> Directions{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
} // namespace

ENGINE_TYPE(MinionMiniLogic, Component);

void MinionMiniLogic::Initialize(const FieldData& fieldData)
{
    Populate(fieldData);
    StartRoutine(MainRoutine());
}

int MinionMiniLogic::CountOnField() const
{
    return FieldAssistant::GetCachedItemsCount<MinionAbility>();
}

bool MinionMiniLogic::SlotClear(Ref<Slot> targetSlot)
{
    return Freezing::SlotClear(targetSlot) && !targetSlot->GetAbility<MinionAbility>();
}

bool MinionMiniLogic::HasMovingMinions()
{
    return std::ranges::any_of(FieldAssistant::GetCachedItems<MinionAbility>(), [](Ref<MinionAbility> minion) {
        const Ref<Chip> chip = minion->GetChip();
        return chip && (chip->pathing || CreatureKit::IsUnsettled(*chip));
    });
}

Routine MinionMiniLogic::TakeTurn()
{
    LogStage("   2");
    co_await While(HasMovingMinions);
    LogStage("   3");
    for (const Ref<MinionAbility>& minion : FieldAssistant::GetCachedItems<MinionAbility>())
        if (CreatureKit::IsStanding(minion->GetChip()))
            Act(minion);
    LogStage("   4");
    co_await AwaitMoves();
    LogStage("   5");
    if (const int due = BirthsDue()) {
        LogBirthsDue();
        AddMinionOnField(due);
    }
    LogStage("   6");
}

void MinionMiniLogic::Act(Ref<MinionAbility> minion)
{
    // A ghost takes one step a turn, and recovery comes before wandering. A dizzy one of level 1
    // rises to 2 in its first turn, sheds isDizzled in the second and can wander in the third, if
    // nothing hits it meanwhile.
    if (minion->isDizzled && minion->level == Healthy) {
        minion->isDizzled = false;
        minion->PlayAnim(MinionAbility::Idle);
        minion->SetSpriteByLevel(Healthy - 1);
    } else if (minion->level == Weakened) {
        minion->level = Healthy;
    } else {
        Wander(minion, minion->GetChip()->GetSlot());
    }
}

void MinionMiniLogic::Wander(Ref<MinionAbility> minion, Ref<Slot> cell)
{
    std::vector<Ref<Slot>> candidates;
    // The neighbour is tested for null before SlotClear, which dereferences it.
    for (const Position offset : Directions)
        if (const Ref<Slot> neighbour = CellKit::CellAt(*cell, offset); neighbour && SlotClear(neighbour))
            candidates.push_back(neighbour);
    if (candidates.empty())
        return;
    const Ref<Slot> target = Random::Pick(candidates);
    // The pick comes before the lock tests, so a ghost whose target is locked stays where it is
    // this turn instead of trying another candidate.
    if (!cell->locked && !SessionAssistant::IsSlotLocked(target))
        StartMove(SwapOneItem(minion, cell, target));
}

Routine MinionMiniLogic::SwapOneItem(Ref<MinionAbility> minion, Ref<Slot> from, Ref<Slot> to)
{
    // Marks the target as awaited for the whole walk, 0.03 + 0.56 seconds.
    to->waitChip = true;
    minion->PlayAnim(MinionAbility::Move);
    co_await Seconds(0.03f);
    CallLater(swapDuration, [minion] { playHittedFx(minion); });
    co_await CreatureKit::Progress(swapDuration, [minion, from, to](float progress) {
        if (minion)
            minion->SetWorldPosition(Lerp(from->WorldPosition(), to->WorldPosition(), progress));
    });

    to->waitChip = false;
    // The ghost may be gone or down to level 0 after the wait. Then it is not handed over, but
    // waitChip is already cleared and the event below still counts.
    if (minion && minion->level > 0) {
        from->RemoveAbility(minion);
        to->AddAbility(minion);
        minion->Owner()->SetLocalPosition(Vec3(0));
        minion->PlayAnim(MinionAbility::Idle);
    }
    SessionAssistant::CountEvent();
}

void MinionMiniLogic::playHittedFx(Ref<MinionAbility> minion)
{
    if (minion)
        minion->PlayAnim(MinionAbility::Hit);
}

void MinionMiniLogic::AddMinionOnField(int count) const
{
    Log("{} count = {}", Type().Name(), count);
}

void MinionMiniLogic::LogStage(const char* marker) const
{
    Log("{}{}", Type().Name(), marker);
}

} // namespace Match3Engine
