/*
 * Goes once over the offsets of an explosion map and schedules what happens to each cell. Run
 * first lets the chip feel the stress, which may change the shared `delay`, and then strikes the
 * cell, either in the fixed way of a fish or with the times and jam rules of the subclass. Holes
 * and walls met on the way are entered in `barriers`, which decides whether later cells get jam.
 * The scheduled callbacks hold only the slot, so the walk itself may be gone before they run.
 */
#include "match3/specials/explosions/BlastWalk.h"

#include "match3/board/Field.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/layers/Grass.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/effects/flights/FlyFishBombAnimation.h"

namespace Match3Engine {

namespace {

void Hit(Ref<Slot> slot, float time)
{
    // Bare grass, with no chip, block or honey on it, is hit at once and ignores `time`.
    if (!slot->GetChip() && slot->GetGrass() && !slot->GetBlock() && !slot->GetAbility<HoneyAbility>())
        slot->GetGrass()->ProcessExplodeIn();
    else
        Blast::HitLater(slot, time);
}

const JamBarriers::Line* LineOf(BombType kind)
{
    // Kinds other than the two line bombs have no line, and callers take null to mean that no
    // barrier applies.
    if (kind == BombType::Bomb_H)
        return &JamBarriers::Row;
    return kind == BombType::Bomb_V ? &JamBarriers::Column : nullptr;
}

} // namespace

std::optional<Blast::Centre> BlastWalk::CentreOf(const Bomb& bomb)
{
    if (!bomb.GetChip())
        return {};
    Ref<Slot> slot = bomb.GetChip()->GetSlot();
    if (bomb.BombType == BombType::Bomb_FishFly) {
        const auto flight = bomb.GetComponent<FlyFishBombAnimation>();
        if (!flight)
            return Blast::Centre{};
        slot = flight->targetSlot;
    }
    return slot ? std::optional(Blast::Centre::Of(*slot)) : std::nullopt;
}

bool BlastWalk::CollectCoins(Ref<Bomb> bomb)
{
    if (SessionAssistant::main->_mixRainbow_BombType >= 0)
        return false;
    SessionAssistant::logic->CollectCoins(bomb->Energy, bomb);
    return true;
}

float BlastWalk::Run(const Constants::Shape& map)
{
    // The map has to list its cells from the centre outward: a barrier closes its half only when
    // the walk reaches it, and jam already offered beyond it is not taken back.
    for (const Position offset : map) {
        const Ref<Slot> slot = centre.SlotAt(offset);
        if (!slot) {
            PassHole(centre.cell + offset);
        } else if (!slot->GetObstacle()) {
            // Stress comes first because Strike and StrikeAsFish read the `delay` that it may set
            // to 0. A cell with an obstacle gets neither call, and closes no line.
            Stress(slot);
            if (bomb.BombType == BombType::Bomb_FishFly)
                StrikeAsFish(slot, offset);
            else
                Strike(slot, offset);
        }
    }
    // A square bomb shows one score for the whole blast, so Strike leaves out the score of the
    // single cells.
    if (bomb.BombType == BombType::Bomb_Square)
        HUDController::SetScorePopup(bomb.WorldPosition() + Vec3(0, 0.5f, 0), bomb.GetChip()->id,
                                     Constants::getScoreForCombineExplode(bomb.BombType));
    return stressTime;
}

void BlastWalk::Stress(Ref<Slot> slot)
{
    const Ref<Chip> chip = Blast::ExposedChip(slot);
    if (!chip)
        return;
    // Cells struck from here on use a delay of 0, but `stressTime` keeps its maximum: if a nearer
    // chip felt the blast, Run still returns 0.2.
    if (Blast::Stress(bomb.Radius, glm::distance(slot->WorldPosition(), centre.world)) <= Blast::StressThreshold)
        delay = 0;
    else if (StressChip(*slot, *chip))
        stressTime = std::max(stressTime, delay);
}

void BlastWalk::Strike(Ref<Slot> slot, Position offset)
{
    // The score follows the common delay, while the hit below may have a time of its own from
    // HitTime.
    if (bomb.BombType != BombType::Bomb_Square)
        InvokeOnBoard([slot] { slot->setScoreNum(); }, delay);
    const float time = HitTime(offset);
    Hit(slot, time);
    if (bomb.SpreadJamToExplosionMap)
        SetJampSpreadMap(slot, time);
}

void BlastWalk::StrikeAsFish(Ref<Slot> slot, Position offset)
{
    // The landing itself hits the centre.
    if (offset == Position{}) {
        if (bomb.SpreadJamToExplosionMap && !slot->GetBlock())
            OfferJam(slot, delay);
        return;
    }
    Hit(slot, delay);
    if (bomb.SpreadJamToExplosionMap)
        SetFishJampSpreadMap(slot, delay);
}

void BlastWalk::PassHole(Position cell)
{
    // Offsets beyond the edge of the grid are no holes and close nothing.
    if (!FieldAssistant::main->field->slots.Contains(cell.x, cell.y))
        return;
    // For a fish, the bomb it carries determines the line that the hole can close.
    if (bomb.BombType == BombType::Bomb_FishFly)
        MarkBarrierAs(bomb.BombTypeCarried, cell);
    else
        MarkHole(cell);
}

void BlastWalk::SetFishJampSpreadMap(Ref<Slot> slot, float time)
{
    OfferJamAs(bomb.BombTypeCarried, slot, time);
}

void BlastWalk::MarkBarrierAs(BombType kind, Position cell)
{
    if (const auto* line = LineOf(kind))
        barriers.SetJamBlocker(*line, cell);
}

void BlastWalk::OfferJamAs(BombType kind, Ref<Slot> slot, float time)
{
    const Position cell{slot->x, slot->y};
    const Field& field = *FieldAssistant::main->field;
    // Either kind of wall leads to the call, but SetJamBlocker looks only at the kind that crosses
    // the line: a cell with just a wallsH entry leaves a row open.
    if (slot->GetBlock() || field.wallsH(cell) || field.wallsV(cell))
        MarkBarrierAs(kind, cell);

    const auto* line = LineOf(kind);
    // The cell's own barrier is entered before this test, so the cell that closes a half gets no
    // jam either. A square bomb has no line and asks only about the cell's block; other kinds
    // without a line spread nothing.
    if (line ? barriers.IsOpen(*line, cell) : kind == BombType::Bomb_Square && !slot->GetBlock())
        OfferJam(slot, time);
}

void BlastWalk::OfferJam(Ref<Slot> slot, float time)
{
    InvokeOnBoard([slot] { slot->ProcessJamSpread(); }, time);
}

} // namespace Match3Engine
