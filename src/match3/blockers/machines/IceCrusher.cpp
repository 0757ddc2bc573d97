/*
 * Runs a blocker that holds a straight line of cells, counted from its anchor slot along
 * `direction`. Initialize claims the cells and lays out the bar. Matches and explosions then go
 * through TryCrush to Crush, which lowers `level` and has SetLevelArea give back the far end.
 * Activate is the other way to end it: the DestroyLine routine drives the object down the line and
 * runs over the slots it reaches. Both ways finish in destroynow, and `isDestroying` keeps further
 * hits out from then on, or from the start of the drive.
 */
#include "match3/blockers/machines/IceCrusher.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float BarThickness = 0.55f;
/// By `MoveDirection`.
constexpr std::array<Position, 4> Steps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

} // namespace

ENGINE_TYPE(IceCrusher, Block);

void IceCrusher::Describe(TypeBuilder<IceCrusher>& type)
{
    ENGINE_FIELDS(type, speed);
    ENGINE_REQUIRED(type, body, sprender, BottleGlowObj, _animation);
    ENGINE_METHODS(type, Activate, StartBodyGlow);
}

void IceCrusher::Initialize()
{
    // OnDestroy gives the cell back with VacateCell. Noting the current event and explosion here
    // keeps the one under way from hurting a crusher that has only just appeared.
    slot->locked = true;
    OccupyCell();
    NoteEventAndExplosion();
    SetInitBlockArea();
    if (direction == MoveDirection::Right)
        body->SetLocalScale({-1, 1, 1});
    // Left uses the art as drawn and Right mirrors it, but the vertical directions have their own
    // sprites, 1 for up and 0 for down, and their own opening clips for DestroyLine.
    if (IsVertical()) {
        const bool up = direction == MoveDirection::Up;
        sr->sprite = sprites.at(up ? 1 : 0);
        CarAnimStartString = up ? "CarOpen_up" : "CarOpen_down";
    }
}

void IceCrusher::OnDestroy()
{
    Block::OnDestroy();
    VacateCell();
}

// One event costs at most one level this way, however many cells of the bar a match touches. The
// answer is true even when TryCrush turns the hit down.
bool IceCrusher::ProcessMatchNear(int)
{
    if (WasHitThisEvent())
        return false;
    TryCrush();
    return true;
}

void IceCrusher::BombExplodeInForceTryCrush()
{
    if (!WasHitByThisExplosion())
        TryCrush();
}

void IceCrusher::TryCrush()
{
    // The test comes before the hit is noted, so a crusher that is driving off or used up records
    // nothing and stays as it is.
    if (isDestroying || level <= 0)
        return;
    NoteEventAndExplosion();
    Crush();
}

Ref<Slot> IceCrusher::CellAt(int steps) const
{
    // Step 0 is the anchor itself. For Right, 2 steps give the offset {2, 0}. The result may be
    // empty, so callers test it.
    const Position step = Steps.at(static_cast<size_t>(direction));
    return CellKit::CellAt(*slot, {step.x * steps, step.y * steps});
}

void IceCrusher::SetInitBlockArea()
{
    const Ref<SceneObject> bar = sprender->Owner();
    const Position step = Steps.at(static_cast<size_t>(direction));
    // The starting level serves as the bar's length in cells, while the loop below claims Length()
    // cells, so the two must agree for the art to match the cells.
    sprender->size = {level, BarThickness};
    // Puts the bar's centre midway between the first and the last cell: at level 4 that is 1.5
    // slot offsets from the anchor.
    bar->SetLocalPosition(Vec3(step.x, step.y, 0) * FieldAssistant::main->slotOffset *
                          (static_cast<float>(level - 1) / 2));
    if (IsVertical()) {
        bar->SetLocalAngle(direction == MoveDirection::Up ? 90 : -90);
        sprender->OwnMaterial().SetFloat("_Flip", -1);
    } else if (direction == MoveDirection::Right) {
        bar->SetLocalScale({-1, 1, 1});
    }

    ShowLength(level);
    for (int i = 0; i < Length(); ++i) {
        if (const Ref<Slot> cell = CellAt(i)) {
            cell->gravity = false;
            cell->SetBlock(this);
            FieldAssistant::main->field->blocks(cell->x, cell->y) = level;
        }
    }
}

// Keeps the first `levelValue` cells and frees the rest. Going from 4 to 3, cells 0 to 2 get the
// number 3, while cell 3 gets 0, its gravity back and no block. A value of 0 frees them all.
void IceCrusher::SetLevelArea(int levelValue)
{
    ShowLength(levelValue);
    for (int i = 0; i < Length(); ++i) {
        const Ref<Slot> cell = CellAt(i);
        // A cell that was freed earlier may have a new block by now.
        if (!cell || cell->GetBlock() != this)
            continue;
        FieldAssistant::main->field->blocks(cell->x, cell->y) = i < levelValue ? levelValue : 0;
        if (i >= levelValue) {
            cell->gravity = true;
            cell->SetBlock(nullptr);
        }
    }
}

void IceCrusher::ShowLength(int cells) const
{
    // With no cells left, or no slot at the far end, the art stays where it was.
    if (const Ref<Slot> far = cells > 0 ? CellAt(cells - 1) : nullptr) {
        body->SetWorldPosition(far->WorldPosition());
        // The half cell taken off ends the fill in the middle of the last cell: 3 cells of 4 give
        // 2.5 / 4 = 0.625. The lower bound of 1 prevents a division by zero.
        sprender->OwnMaterial().SetFloat("_Filled", (static_cast<float>(cells) - 0.5f) /
                                                        static_cast<float>(std::max(Length(), 1)));
    }
}

void IceCrusher::Crush()
{
    _animation->Play("MultiSlotShake");
    ElementKit::PlaySound("MultiSlotBlock1");
    ElementKit::ShowEffect(*this, "MultiSlotBlockCrush");
    SetLevelArea(--level);
    if (level == 0) {
        ElementKit::ShowEffect(*this, "MultiSlotBlockCrush_1");
        destroynow();
    }
}

// Cells may still be held when this comes from DestroyLine, so they are released before the owner
// is destroyed. After a last hit SetLevelArea has already freed them, and the second pass skips
// them.
void IceCrusher::destroynow()
{
    isDestroying = true;
    FieldAssistant::RemoveCachedItem(this);
    ResetBlockArea();
    CollectIceCrusher();
    Destroy(Owner());
}

void IceCrusher::CollectIceCrusher()
{
    ElementKit::Collect(*this, {.id = ChipType::IceCrusher, .mouldName = "FlyEnergy", .simple = true});
}

void IceCrusher::Activate()
{
    // The exchange returns the old flag, so only the first call starts the routine.
    if (!std::exchange(_activated, true))
        StartRoutine(DestroyLine());
}

void IceCrusher::StartBodyGlow() const
{
    UIAnimationAssistant::PlayChildParticles(BottleGlowObj);
}

Routine IceCrusher::DestroyLine()
{
    // Hits still count during this wait, since `isDestroying` is set only after it. The hold is a
    // local of the routine and so lasts until the drive is over.
    co_await Until([] { return SessionAssistant::main->CanIMove(); });
    const BusyHold hold{Busy::animate, Busy::matching};
    // It is about to run over its own cells.
    isDestroying = true;
    _animation->Play(CarAnimStartString);
    ElementKit::PlaySound("Car");
    co_await Seconds(0.8f);
    ElementKit::PlaySound("Car");

    Ref<Slot> target = slot;
    // Each slot found becomes the start of the next search, and an empty result ends the drive. A
    // slot is run over only after the cart has arrived there.
    while ((target = AnimationAssistant::GetNextSlotNotNullAsNewTargetSlot(target, direction, true))) {
        StartBodyGlow();
        co_await ElementKit::DriveTo(Owner(), target, speed);
        ElementKit::RunOver(target);
    }
    ElementKit::ShowEffect(*this, "Ray_FishFly_0");
    destroynow();
}

} // namespace Match3Engine
