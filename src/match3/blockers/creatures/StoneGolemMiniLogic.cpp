/*
 * Makes the standing golems jump one cell to the left in their turn, then lets new ones be born
 * from the holes. TakeTurn starts the jumps side by side as SwapOneItem routines and waits for
 * them before any birth. A jump ends in Land, where ClearLanding crushes what is in the way; the
 * golem moves only if the cell came free, and then a stone drops on the cell below. During a jump,
 * swappingAnim marks the golem's chip and waitChip its target.
 */
#include "match3/blockers/creatures/StoneGolemMiniLogic.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/creatures/StoneGolem.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/covers/Shell.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr int StoneLevel = 2;

bool IsBlocked(const Slot& cell)
{
    return cell.GetBlock() || cell.GetObstacle();
}

void Crush(Ref<Chip> chip)
{
    // A shell that went along with its chip would never count for its goal.
    if (const Ref<Shell> shell = chip->shell) {
        // Reads the power once, before the hits can change it. Each hit gets an event of its own,
        // so a power of 2 means two events and two explosions.
        for (int hits = shell->power; hits > 0; --hits) {
            SessionAssistant::CountEvent();
            shell->ProcessExplodeIn();
        }
    }
    if (chip->HasDestroyFunction())
        chip->ActivatePowerupNow();
}

/// Crushes what stands in the cell and under it; false when the cell is still taken.
bool ClearLanding(Ref<Slot> target)
{
    if (IsBlocked(*target))
        return false;
    const Ref<Chip> victim = target->GetChip();
    // With nothing standing in the cell there is nothing to crush, and the cell below is spared as
    // well.
    if (!CreatureKit::IsStanding(victim))
        return true;
    Crush(victim);
    if (const Ref<Slot> below = target->bottomSlot; below && below->GetChip() && !IsBlocked(*below))
        Crush(below->GetChip());
    ElementKit::PlaySound("BlockCrush");
    // Looks again, since one hit may not be enough: another golem of level 3 only drops to 2 and
    // still stands there, so the landing fails.
    return !CreatureKit::IsStanding(target->GetChip());
}

void DropStone(Ref<Slot> cell)
{
    if (!cell || IsBlocked(*cell))
        return;
    // Another golem would jump out from under the stone, hidden and frozen for good.
    if (const Ref<Chip> chip = cell->GetChip(); chip && chip->GetComponent<StoneGolem>())
        return;
    FieldAssistant::main->GetNewBlock(cell->x, cell->y, cell->WorldPosition(), StoneLevel, true);
}

void Land(Ref<Chip> chip, Ref<Slot> target)
{
    if (!ClearLanding(target)) {
        // It falls back into its own cell.
        chip->swappingAnim = false;
        return;
    }
    CreatureKit::Settle(chip, target);
    DropStone(target->bottomSlot);
    SessionAssistant::ShowEffect("GolemLanding", target->WorldPosition());
}

} // namespace

ENGINE_TYPE(StoneGolemMiniLogic, Component);

void StoneGolemMiniLogic::Initialize(const FieldData& fieldData)
{
    Populate(fieldData);
    quietSeconds = 0.15f;
    // Without a hole the routine is not started here, so a level that only places golems gets no
    // jumps from it.
    if (FieldAssistant::HasCachedItems<StoneGolemHole>())
        StartRoutine(MainRoutine());
}

int StoneGolemMiniLogic::CountOnField() const
{
    return FieldAssistant::GetCachedItemsCount<StoneGolem>();
}

bool StoneGolemMiniLogic::HasMovingStoneGolems()
{
    return std::ranges::any_of(FieldAssistant::GetCachedItems<StoneGolem>(),
                               [](Ref<StoneGolem> golem) { return CreatureKit::IsUnsettled(*golem->chip); });
}

Routine StoneGolemMiniLogic::TakeTurn()
{
    co_await While(HasMovingStoneGolems);
    for (const Ref<StoneGolem>& golem : FieldAssistant::GetCachedItems<StoneGolem>()) {
        const Ref<Chip> chip = golem->chip;
        // A golem with no slot to its left stays put.
        if (CreatureKit::IsStanding(chip) && !chip->matching && chip->GetSlot()->leftSlot)
            StartMove(SwapOneItem(golem, chip->GetSlot()->leftSlot));
    }
    co_await AwaitMoves();
    AddStoneGolemOnField(BirthsDue());
}

Routine StoneGolemMiniLogic::SwapOneItem(Ref<StoneGolem> golem, Ref<Slot> target)
{
    const Ref<Chip> chip = golem->chip;
    chip->swappingAnim = target->waitChip = true;
    golem->PlayAnim(StoneGolem::JumpStart);
    co_await Seconds(0.25f);
    // The golem may be destroyed during a wait, so it is tested anew after each one. A full jump
    // takes 0.25 + 0.4 + 0.2 = 0.85 seconds.
    if (golem) {
        golem->PlayAnim(StoneGolem::JumpProcess);
        AnimationAssistant::main->JumpToLeftSlot(chip->Owner(), target->WorldPosition());
        co_await Seconds(0.4f);
    }
    if (golem) {
        golem->PlayAnim(StoneGolem::JumpEnd);
        co_await Seconds(0.2f);
    }
    if (CreatureKit::IsStanding(chip))
        Land(chip, target);
    // Reached also when the golem has died or fallen back; otherwise the target would go on
    // waiting for a chip that does not come.
    target->waitChip = false;
    SessionAssistant::CountEvent();
}

// Only a hole with color -1 draws a random id; another value is passed on without a draw.
void StoneGolemMiniLogic::Bear(const CreatureHole& hole)
{
    // A golem has no colour, but the draw is part of the level's seeded stream.
    const int color = hole.color == -1 ? ChipSet::GetRandomSimpleChipId() : hole.color;
    FieldAssistant::main->GetNewStoneGolem(hole.slot->x, hole.slot->y, hole.slot->WorldPosition(), color);
    SessionAssistant::ShowEffect("CreatureBorn", hole.slot->WorldPosition());
}

void StoneGolemMiniLogic::MoveStoneGolemsDown(int steps)
{
    PushAllDown<StoneGolem>(steps);
}

} // namespace Match3Engine
