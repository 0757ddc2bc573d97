/*
 * Lets lizards climb a row per turn, brings new ones out of their holes and lets those at the top
 * escape. TakeTurn waits until no lizard is falling, starts the climbs together, waits for them
 * and then makes the births that are due. Climb notes in reachedTop that some lizard has no cell
 * directly above; AfterUnlock then waits for the session and sends away the standing lizards with
 * no cell anywhere above them.
 */
#include "match3/blockers/creatures/LizardMiniLogic.h"

#include "analytics/Match3AnalyiticsController.h"
#include "core/RandFuncs.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/creatures/Lizard.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/refill/ChipSet.h"
#include "match3/screens/endings/UILizardRunAwayWindow.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace Match3Engine {

namespace {

// The picture stays put this long after the jump clip starts, and then glides.
constexpr float CrouchSeconds = 1.3f;

std::vector<Ref<Lizard>> Lizards()
{
    return FieldAssistant::GetCachedItems<Lizard>();
}

bool HasCellAbove(const Chip& chip)
{
    // Gaps in the column are looked past: from row 4 in a field of height 9, rows 5 to 8 are
    // searched, and a single cell in row 8 keeps the lizard on the board.
    for (int y = chip.Y() + 1; y < FieldAssistant::Height(); ++y)
        if (FieldAssistant::main->GetSlot(chip.X(), y))
            return true;
    return false;
}

} // namespace

ENGINE_TYPE(LizardMiniLogic, Component);

void LizardMiniLogic::Initialize(const FieldData& fieldData)
{
    Populate(fieldData);
    // A level without holes runs no turns here, so lizards placed in it do not climb.
    if (FieldAssistant::HasCachedItems<LizardHole>())
        StartRoutine(MainRoutine());
}

int LizardMiniLogic::CountOnField() const
{
    return FieldAssistant::GetCachedItemsCount<Lizard>();
}

bool LizardMiniLogic::HasMovingLizards()
{
    return std::ranges::any_of(
        Lizards(), [](Ref<Lizard> lizard) { return lizard->chip->pathing || CreatureKit::IsUnsettled(*lizard->chip); });
}

Routine LizardMiniLogic::TakeTurn()
{
    co_await While(HasMovingLizards);
    reachedTop = false;
    for (const Ref<Lizard>& lizard : Lizards())
        if (CreatureKit::IsStanding(lizard->chip))
            Climb(lizard);
    co_await AwaitMoves();

    if (const int due = BirthsDue()) {
        LogBirthsDue();
        AddLizardOnField(due);
    }
}

Routine LizardMiniLogic::AfterUnlock()
{
    if (!reachedTop)
        co_return;
    co_await Until([] { return SessionAssistant::main->CanIWait(); });
    HasCanRunAwayLizards();
}

void LizardMiniLogic::Climb(Ref<Lizard> lizard)
{
    const Ref<Slot> cell = lizard->chip->GetSlot(), above = cell->topSlot;
    // This is only a hint that an escape is possible, since there may be more cells beyond a gap;
    // HasCanRunAwayLizards decides.
    reachedTop |= !above;
    if (!above || cell->locked || SessionAssistant::IsSlotLocked(above))
        return;
    const Ref<Chip> other = above->GetChip();
    // An empty or dying chip above is no partner for a swap, so the lizard leaps alone. Another
    // lizard above blocks the climb, even if that one is starting its own leap in this turn.
    if (!other || other->destroing || other->chipType == Chip::EMPTY_CHIP_TYPE)
        StartMove(SwapOneItem(lizard, above));
    else if (!other->GetComponent<Lizard>())
        StartMove(SwapTwoItems(lizard, other));
}

Routine LizardMiniLogic::SwapTwoItems(Ref<Lizard> lizard, Ref<Chip> other)
{
    // Taken before the leap, after which the lizard belongs to the upper cell.
    const Ref<Slot> cell = lizard->chip->GetSlot();
    // The lower cell is marked as waiting too, because the other chip comes down into it. When a
    // lizard leaps alone, nothing is coming and the mark is left out.
    cell->waitChip = true;
    co_await Leap(lizard, other, other->GetSlot());
    cell->waitChip = false;
}

Routine LizardMiniLogic::SwapOneItem(Ref<Lizard> lizard, Ref<Slot> above)
{
    return Leap(lizard, nullptr, above);
}

Routine LizardMiniLogic::Leap(Ref<Lizard> lizard, Ref<Chip> other, Ref<Slot> above) const
{
    // The lizard can be destroyed during the waits, so its chip and cell are held here, and the
    // lizard is checked before its clip changes.
    const Ref<Chip> chip = lizard->chip;
    const Ref<Slot> cell = chip->GetSlot();
    above->waitChip = true;
    lizard->PlayAnim(Lizard::Jump);
    co_await Seconds(CrouchSeconds);
    co_await CreatureKit::Glide(chip, other, cell, above, swapDuration);

    if (lizard)
        lizard->StopAnim();
    above->waitChip = false;
    CreatureKit::Exchange(chip, other, cell, above);
    SessionAssistant::CountEvent();
}

bool LizardMiniLogic::HasCanRunAwayLizards()
{
    bool escaped = false;
    const std::vector<Ref<Lizard>> lizards = Lizards();
    for (auto each = lizards.rbegin(); each != lizards.rend(); ++each) {
        const Ref<Lizard> lizard = *each;
        if (!CreatureKit::IsStanding(lizard->chip) || HasCellAbove(*lizard->chip))
            continue;
        // An escape gives its birth back. With a total of 10 all born and 3 of 3 on the field, one
        // escape leaves 9 born and 2 there, so BirthsDue answers 1.
        --_bornCount;
        // Taken out of the cache at once, though it is still walking, so that it no longer counts
        // as on the field. The loop runs over a copy of the list and is not disturbed.
        FieldAssistant::RemoveCachedItem(lizard);
        lizard->StartRoutine(lizard->FlyAway());
        escaped = true;
    }
    return escaped;
}

void LizardMiniLogic::AddLizardOnField(int count)
{
    Log("{} count = {}", Type().Name(), count);
    BearOn<LizardHole>(count);
}

int LizardMiniLogic::DrawHole(int count) const
{
    return RandFuncs::RndRange(0, count);
}

bool LizardMiniLogic::GivesWay(const Chip& chip) const
{
    // A pebble makes way even when locked against replacement, but MakeRoom still asks the level's
    // CanReplaceItem.
    return CreatureLogic::GivesWay(chip) || chip.id == ChipType::Pebble;
}

void LizardMiniLogic::Bear(const CreatureHole& hole)
{
    // A hole colour that is not a simple one, such as -1, gives a random colour.
    const int color = IsSimpleColor(hole.color) ? hole.color : ChipSet::GetRandomSimpleChipId();
    FieldAssistant::main->GetNewLizard(hole.slot->x, hole.slot->y, hole.slot->WorldPosition(), color);
    SessionAssistant::ShowEffect("CreatureBorn", hole.slot->WorldPosition());
}

void LizardMiniLogic::MoveLizardsDown(int steps)
{
    // Clears _failed as well, so that a later ForceFailLevel can open the window again.
    PushAllDown<Lizard>(steps);
}

void LizardMiniLogic::ForceFailLevel()
{
    if (!std::exchange(_failed, true))
        StartRoutine(FailRoutine());
}

Routine LizardMiniLogic::FailRoutine()
{
    SessionAssistant::main->PauseSession();
    co_await Seconds(0.5f);
    Match3AnalyiticsController::OnLevelScore(HUDController::GetScore());
    const Ref<CollectLevelLogic> logic = CollectLevelLogic::Current();
    const auto window =
        UIMainController::Instance()->GetWindow<UILizardRunAwayWindow>(UIConstants::WINDOW_LIZARD_RUN_AWAY);
    // Without a collect level there is no task list to show, so the window stays shut, though the
    // session has been paused.
    if (window && logic) {
        window->SetData(logic->GetMainTaskList(), logic->FailsCount());
        window->OpenWindow();
    }
}

} // namespace Match3Engine
