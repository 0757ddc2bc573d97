/*
 * Runs the life of a block on a cell: it covers the cell, takes hits, loses levels and at last
 * frees the cell and destroys itself. Matches beside it and explosions both end in TryCrush, which
 * accepts one ordinary hit for each board event by comparing eventCountBorn with the session's
 * count. CoverCell and UncoverCell are a pair that save and restore the state of the cell and its
 * chip. A lost level goes through SetLevelOnGrid, so that the board's grid agrees with the block.
 */
#include "match3/blockers/Block.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/layers/BowTie.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {
/// The sorting order of the bottom row; each row above lies one lower.
constexpr int BottomRowOrder = 51;
} // namespace

ENGINE_TYPE(Block, Immovable);

void Block::Describe(TypeBuilder<Block>& type)
{
    ENGINE_FIELDS(type, level, color, colors, sprites, sr);
}

Ref<Chip> Block::GetChip() const
{
    return slot ? slot->GetChip() : nullptr;
}

void Block::OnCreate()
{
    FieldAssistant::CacheItem(this);
}

void Block::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
    // Another block may already stand in the cell, and its entry must stay.
    if (slot && slot->GetBlock() == this)
        slot->SetBlock(nullptr);
}

void Block::Initialize()
{
    TakeRenderer();
    // This also notes the board event, so a block made during an event is not hurt by an ordinary
    // hit of the same event.
    CoverCell();
    if (color >= 0) {
        Log("color >=0 ");
        sr->color = ElementKit::ArtAt(colors, color);
    }
    ShowLevel(sprites);
}

bool Block::ProcessExplodeIn()
{
    BombExplodeInForceTryCrush();
    return true;
}

bool Block::ProcessMatchNear(int nearId)
{
    // A block of colour 2 ignores a match of colour 3; with -1 any match reaches it. The answer is
    // true even if TryCrush then finds the event already taken.
    if (color != -1 && color != nearId)
        return false;
    TryCrush();
    return true;
}

void Block::BombExplodeInForceTryCrush()
{
    // Makes the noted event differ from the present one: 7 noted in event 7 becomes 6, so
    // TakeEvent accepts the hit and notes 7 again.
    --eventCountBorn;
    TryCrush();
}

void Block::TryCrush()
{
    Log("{}box:: trycrush", Type().Name());
    if (level < 1 || !TakeEvent())
        return;
    ElementKit::ShowEffect(*this, "BlockCrush_0");
    ElementKit::PlaySound("BlockCrush");
    LoseLevel();
    if (level > 0) {
        if (const Ref<ClipPlayer> clips = GetComponent<ClipPlayer>())
            clips->Play("BoxJump");
        ShowLevel(sprites);
        return;
    }

    IsDestroing = true;
    UncoverCell();
    const bool counted = ElementKit::Collect(*this, {.id = ChipType::WoodenBox});
    ElementKit::ShowScore(WorldPosition() + Vec3(0.5f, 0, 0), ChipSet::GetRandomSimpleChipId(), counted ? 1500 : 15);
    HitBowTie(false);
    Destroy(Owner());
}

void Block::OccupyCell()
{
    NoteEvent();
    slot->gravity = false;
}

void Block::CoverCell(bool hideChip)
{
    // Saved before OccupyCell turns gravity off. A second CoverCell without an UncoverCell between
    // them would save the covered state and lose the original.
    _defSlotGravity = slot->gravity;
    OccupyCell();
    const Ref<Chip> chip = GetChip();
    if (!chip)
        return;
    // Only the chip's own flags are kept: those of its layers must end with the layers.
    _defChipLockSwap = std::exchange(chip->_lockSwap, true);
    _defChipLockMatch = std::exchange(chip->_lockMatch, true);
    _defChipLockGravity = std::exchange(chip->_lockGravity, true);
    _defChipLockReplace = std::exchange(chip->_lockReplace, true);
    if (hideChip && chip->artRoot)
        chip->artRoot->SetActive(false);
}

void Block::UncoverCell()
{
    slot->gravity = _defSlotGravity;
    const Ref<Chip> chip = GetChip();
    if (!chip)
        return;
    // The placeholder goes with the block, so its destroy lock is lifted and its old locks are not
    // restored.
    if (chip->id == ChipType::Empty) {
        chip->SetLockDestroy(false);
        chip->DestroyChip();
    } else {
        chip->SetLockSwap(_defChipLockSwap);
        chip->SetLockMatch(_defChipLockMatch);
        chip->SetLockGravity(_defChipLockGravity);
        chip->SetLockReplace(_defChipLockReplace);
    }
    if (chip->artRoot)
        chip->artRoot->SetActive(true);
}

void Block::VacateCell() const
{
    // When a whole board goes, the next one may stand in its place already.
    if (!slot || !FieldAssistant::main || FieldAssistant::main->GetSlot(slot->x, slot->y) != slot)
        return;
    slot->locked = false;
    slot->gravity = true;
    FieldAssistant::main->field->blocks(slot->x, slot->y) = 0;
}

void Block::TakeRenderer()
{
    sr = GetComponent<SpriteRenderer>();
    sr->SetSortingOrder(BottomRowOrder - slot->y);
}

void Block::ShowLevel(const std::vector<Asset<Sprite>>& art)
{
    sr->sprite = ElementKit::ArtAt(art, level - 1);
}

bool Block::WasHitThisEvent() const
{
    return eventCountBorn == SessionAssistant::EventCount();
}

bool Block::WasHitByThisExplosion() const
{
    return bombEventCountBorn == SessionAssistant::main->bombExplodeEventsCount;
}

void Block::NoteEvent()
{
    eventCountBorn = SessionAssistant::EventCount();
}

void Block::NoteEventAndExplosion()
{
    NoteEvent();
    bombEventCountBorn = SessionAssistant::main->bombExplodeEventsCount;
}

bool Block::TakeEvent()
{
    // Compared before NoteEvent, which would make every hit look old.
    const bool fresh = !WasHitThisEvent();
    NoteEvent();
    return fresh;
}

void Block::SetLevelOnGrid(int value)
{
    level = value;
    FieldAssistant::main->field->blocks(slot->x, slot->y) = level;
}

void Block::HitBowTie(bool onlyIfActive) const
{
    const Ref<BowTie> bowTie = slot ? slot->GetBowTie() : nullptr;
    // TryCrush passes false, so even a hidden bow tie takes the match when the box breaks.
    if (bowTie && (!onlyIfActive || bowTie->Owner()->IsActiveSelf()))
        bowTie->ProcessMatchIn();
}

} // namespace Match3Engine
