/*
 * Shifts the contents of a belt by one cell after a player's move. Only the main piece listens for
 * moves; its routine locks input, waits for the board to settle and calls `Shift`, which notes
 * what each cell holds and starts one delivery routine on each receiving piece. A delivery slides
 * between adjacent cells or hides and reappears across a jump, and both kinds go through
 * `BeginMove`, `Receive` and `FinishMove`. The locks on travelling chips are kept in the session's
 * `_workChipDef` and come off after the last shift.
 */
#include "match3/blockers/conveyors/Transporter.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/blockers/Block.h"
#include "match3/blockers/conveyors/TransporterBack.h"
#include "match3/blockers/conveyors/TransporterBackArrow.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/covers/EmoteAbility.h"
#include "match3/elements/covers/FullLockAbility.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AnimationExtension.h"

using namespace engine;

namespace Match3Engine {

using AnimationExtension::PlayAnimation;

ENGINE_TYPE(Transporter, Immovable);

void Transporter::Describe(TypeBuilder<Transporter>& type)
{
    ENGINE_FIELDS(type, MoveDuration, Inverse, arrow, back, backArrow);
    ENGINE_REQUIRED(type, Substrate);
}

void Transporter::Initialize()
{
    FindSides(Prev, Next);
    if (!back)
        return;
    // The tile reads its `transporter` and `slot` in `DetectDirections`, so both are assigned
    // before the call.
    back->transporter = this;
    back->Owner()->SetName(fmt::format("Tp_back_{}x{}", slot->x, slot->y));
    back->slot = slot;
    back->DetectDirections();
    backArrow->transporter = this;
}

void Transporter::initWaterBack() const
{
    if (back)
        back->DetectDirections();
}

void Transporter::OnStart()
{
    if (!slot)
        return;
    // The colour is saved before `CheckSubstrateForChip` can make the arrow transparent, as it is
    // needed to bring the arrow back.
    if (arrow)
        arrowColor = arrow->color;
    UpdateArrow();
    SetChip(GetChip());
    // Passing the slot its own block brings `gravity` and the field's block level into line with
    // it.
    SetBlock(GetBlock(), nullptr);
    if (Main)
        SessionAssistant::OnMovesCountWasChanged.Add(this, &Transporter::OnMoveHandler);
    CheckSubstrateForChip(GetChip());
}

void Transporter::OnDestroy()
{
    SessionAssistant::OnMovesCountWasChanged.RemoveAll(this);
}

void Transporter::SetChip(Ref<Chip> chip) const
{
    slot->SetChip(chip);
}

void Transporter::SetBlock(Ref<Block> block, Ref<Slot> prevSlot) const
{
    Grid<int>& levels = FieldAssistant::main->field->blocks;
    // A slot with a block has no gravity. With no block coming in, the old one stays in the slot
    // until the piece that receives it clears it from there.
    slot->gravity = !block;
    levels(slot->x, slot->y) = block ? block->level : 0;
    if (!block)
        return;
    slot->SetBlock(block);
    block->slot = slot;
    block->Owner()->SetParent(slot->Owner());
    // Deliveries overlap. If blocks go from A to B and from B to C, B may already hold A's block
    // when C receives its own, and then B must not be emptied.
    if (prevSlot && prevSlot != slot && prevSlot->GetBlock() == block) {
        prevSlot->SetBlock(nullptr);
        levels(prevSlot->x, prevSlot->y) = 0;
    }
}

void Transporter::UpdateArrow() const
{
    // A next cell more than one column or row away marks a jump; there the arrow can't point at
    // its neighbour and copies the rotation of the previous arrow.
    if (arrow && Next && Prev && Prev->arrow &&
        (std::abs(Next->slot->x - slot->x) > 1 || std::abs(Next->slot->y - slot->y) > 1))
        arrow->Owner()->SetWorldRotation(Prev->arrow->Owner()->WorldRotation());
}

void Transporter::OnMoveHandler()
{
    if (!CellKit::IsLevelRunning() || SessionAssistant::MovesCount() < 1 || ismoving)
        return;
    // Only the first count starts the routine. Moves counted before the belt starts to shift add
    // further rounds to the same run.
    if (++_count == 1)
        StartRoutine(StartMovingChipsRoutine());
}

Routine Transporter::StartMovingChipsRoutine()
{
    // A move that was lost without a step of the player's doesn't run the belt.
    if (std::exchange(lasUserStep, SessionAssistant::UserSteps()) >= SessionAssistant::UserSteps()) {
        _count = 0;
        co_return;
    }
    ControlAssistant::LockInput();
    ismoving = true;
    // A wait ends a frame after its last look. A frame longer than the wait would let the belt go on a look taken
    // before the move's match began, and carry chips away from under the special chip that the match is making.
    do {
        co_await SessionAssistant::WaitFor(&SessionAssistant::CanTransporterMove, 0.1f);
        co_await SessionAssistant::WaitFor(&SessionAssistant::IsAnyFlyingBomb, 0.1f);
    } while (SessionAssistant::main && SessionAssistant::main->isPlaying &&
             !(SessionAssistant::main->CanTransporterMove() && SessionAssistant::main->IsAnyFlyingBomb()));

    // The level may have ended during the wait. A zero count skips the shifts, but the input and
    // the chips are still unlocked below.
    if (!CellKit::IsLevelRunning())
        _count = 0;
    {
        // The hold covers all shifts of this run and ends with the block, before input is
        // unlocked.
        const BusyHold hold{Busy::aiRound, Busy::animate, Busy::matching};
        for (; _count > 0; --_count) {
            Shift();
            // `_movingCounter` belongs to this piece, so this waits for the delivery that arrives
            // at the main piece.
            co_await While([this] { return _movingCounter > 0; });
            co_await Seconds(0.2f);
            SessionAssistant::CountEvent();
        }
    }
    ControlAssistant::UnlockInput();
    ismoving = false;
    UnlockChip();
}

void Transporter::Shift()
{
    const auto ahead = Inverse ? &Transporter::Prev : &Transporter::Next;
    // The cell ahead of the main piece is about to get a block, so its gravity goes off before the
    // loads are noted.
    if (GetBlock())
        (this->*ahead)->LockSlotFromAcceptingChips();

    // All loads are noted before the first one leaves, or an emote would be handed all the way round.
    std::vector<std::pair<Ref<Transporter>, Load>> deliveries;
    // With pieces A (main), B and C the loads go from A to B, B to C and C to A, and arriving at
    // the main piece ends the round. An open chain ends at the piece that has none ahead.
    for (Ref<Transporter> from = this; (*from).*ahead;) {
        const Ref<Transporter> to = (*from).*ahead;
        deliveries.push_back(
            {to, {from->slot, from->GetChip(), from->GetBlock(), from->slot->GetAbility<EmoteAbility>()}});
        if (to->Main)
            break;
        from = to;
    }
    for (const auto& [to, load] : deliveries) {
        // The load comes in from the previous piece, or from the next one on an inverse belt. If
        // that side is `Null`, the two cells don't touch and the load has to jump.
        const bool slides = (Inverse ? to->_nextSide : to->_prevSide) != Side::Null;
        to->StartRoutine(slides ? to->MoveChipRoutine(load) : to->TeleportChipRoutine(load));
    }
}

void Transporter::BeginMove(const Load& load)
{
    // The increment is paired with the decrement in `FinishMove`, so each delivery routine has to
    // reach both.
    ++_movingCounter;
    LockChip(load.chip);
    CheckSubstrateForChip(load.chip);
    Substrate->SetWorldPosition(load.fromSlot->WorldPosition());
    slot->waitChip = true;
}

// The load is passed by value because the list in `Shift` is gone before the routine ends.
Routine Transporter::MoveChipRoutine(Load load)
{
    BeginMove(load);
    CheckEmoteAbilityOnSlot(load);
    const Vec3 start = load.fromSlot->WorldPosition();
    // After 0.125 of 0.25 seconds the load is halfway. The last frame rarely lands exactly on the
    // end, so `Receive` puts everything on the cell itself.
    for (float elapsed = 0; elapsed < MoveDuration; elapsed += Time::Delta()) {
        Place(load, Lerp(start, WorldPosition(), elapsed / MoveDuration));
        co_await NextFrame();
    }
    Receive(load);
    if (load.chip)
        load.chip->movementID = SessionAssistant::main->GetMovementID();
    FinishMove(load.fromSlot);
}

Routine Transporter::TeleportChipRoutine(Load load)
{
    BeginMove(load);
    const Ref<ClipPlayer> ownClips = GetComponent<ClipPlayer>();
    const Ref<ClipPlayer> chipClips = load.chip ? load.chip->animController : nullptr;
    // The name is read before "ChipHide" replaces the clip, so that the interrupted one can be
    // resumed after "ChipBorn".
    const std::string interrupted = AnimationExtension::GetPlayingAnimation(chipClips);
    // This is evaluated anew at each use, since the chip may disappear while the routine waits.
    const auto isChipAlone = [&] {
        return load.chip && load.chip->LockGravity() && load.chip->LockDestroy() && !load.block;
    };

    PlayAnimation(chipClips, "ChipHide");
    if (load.block)
        Log("//todo BlockHide animation  nugget woodenblock etc");
    co_await Seconds(isChipAlone() ? 0.19f : PlayAnimation(ownClips, "WoodHide") + 0.07f);

    Receive(load);
    if (load.block)
        Log("//todo BlockBorn animation  nugget woodenblock etc");
    PlayAnimation(chipClips, "ChipBorn");
    if (!interrupted.empty())
        PlayAnimation(chipClips, interrupted, true);
    co_await Seconds(!load.chip || isChipAlone() ? 0 : PlayAnimation(ownClips, "WoodBorn"));
    FinishMove(load.fromSlot);
}

void Transporter::Place(const Load& load, Vec3 position) const
{
    Substrate->SetWorldPosition(position);
    if (load.chip)
        load.chip->SetWorldPosition(position);
    if (load.block)
        load.block->SetWorldPosition(position);
}

void Transporter::Receive(const Load& load) const
{
    Place(load, slot->WorldPosition());
    SetBlock(load.block, load.fromSlot);
    SetChip(load.chip);
}

void Transporter::FinishMove(Ref<Slot> fromSlot)
{
    slot->waitChip = false;
    // Only the neighbour that sent the load has its arrow updated.
    for (const Ref<Transporter> neighbour : {Prev, Next})
        if (neighbour && neighbour->slot == fromSlot)
            neighbour->UpdateArrow();
    --_movingCounter;
}

void Transporter::CheckSubstrateForChip(Ref<Chip> chip) const
{
    // Only a chip of type `Empty` hides the plate and the arrow; a cell with no chip shows both.
    const bool hidden = chip && chip->id == ChipType::Empty;
    Substrate->color = hidden ? Color::Clear() : Color::White();
    if (arrow)
        arrow->color = hidden ? Color::Clear() : arrowColor;
}

void Transporter::CheckEmoteAbilityOnSlot(const Load& load) const
{
    if (!load.emote)
        return;
    load.emote->Attack();
    // The old emote is used up and a new one made on this slot, which is why `Shift` has to note
    // all emotes beforehand.
    FieldAssistant::main->GetNewEmote(slot);
}

void Transporter::LockSlotFromAcceptingChips() const
{
    Log("预先设置好 gravity");
    slot->gravity = false;
}

void Transporter::LockChip(Ref<Chip> chip)
{
    auto& locks = SessionAssistant::main->_workChipDef;
    // A chip that is shifted several times in one run keeps its first lock, so there is just one
    // to take off.
    if (!chip || locks.contains(chip))
        return;
    locks[chip] = ContentAssistant::main->GetItem<FullLockAbility>("FullLockAbility");
    chip->AddAbility(locks[chip]);
}

void Transporter::UnlockChip()
{
    // The exchange empties the session's whole map, including entries whose chip has since been
    // destroyed.
    for (const auto& [chip, lock] : std::exchange(SessionAssistant::main->_workChipDef, {})) {
        if (!chip)
            continue;
        chip->RemoveAbility(lock);
        Destroy(lock->Owner());
    }
}

} // namespace Match3Engine
