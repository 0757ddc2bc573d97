/*
 * Gives blocks that fill a rectangle of cells their common ground. Initialize saves the state of
 * each cell and points it at this one block; ResetBlockArea undoes that when a derived block is
 * finished. In between, derived classes lower `level` and use SetLevelArea to copy it to the
 * field, along with the shared shake, glow and piece hiding.
 */
#include "match3/blockers/multicell/AreaBlock.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotGravity.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/level/FieldAssistant.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(AreaBlock, Block);

void AreaBlock::Describe(TypeBuilder<AreaBlock>& type)
{
    ENGINE_FIELDS(type, glow);
    ENGINE_REQUIRED(type, _animation);
}

void AreaBlock::Initialize()
{
    NoteEventAndExplosion();
    SetBlockArea();
}

bool AreaBlock::ProcessExplodeIn()
{
    // Honey is tested first, so the base class does not even see an explosion on a shielded block.
    return !IsFourSlotsAllCoveredByHoney() && Block::ProcessExplodeIn();
}

bool AreaBlock::IsFourSlotsAllCoveredByHoney() const
{
    return std::ranges::any_of(InnerSlots, [](Ref<Slot> cell) { return bool(cell->GetAbility<HoneyAbility>()); });
}

void AreaBlock::SetBlockArea()
{
    InnerSlots = ChipDefData::CellsOf(*slot, width, height);
    for (const Ref<Slot> cell : InnerSlots) {
        // Freezing has to come before SetBlock, so that the saved state is the one from before
        // this block moved in.
        _defData.push_back(ChipDefData::Freeze(cell));
        cell->SetBlock(this);
    }
    SetLevelArea(level);
}

void AreaBlock::SetLevelArea(int levelValue)
{
    for (const Ref<Slot> cell : InnerSlots)
        FieldAssistant::main->field->blocks(cell->x, cell->y) = levelValue;
}

void AreaBlock::ResetBlockArea()
{
    for (const ChipDefData& saved : _defData) {
        saved.Thaw();
        saved.cell->SetBlock(nullptr);
    }
    // Writes `level` as it stands, so a block that is going away must have brought it to 0 first,
    // or its cells would keep a number with no block behind it.
    SetLevelArea(level);
    SlotGravity::Reshading();
}

void AreaBlock::Shake() const
{
    _animation->Play("MultiSlotShake");
}

void AreaBlock::PlayGlow() const
{
    if (glow)
        UIAnimationAssistant::PlayChildParticles(glow->Owner());
}

void AreaBlock::HideLostPieces(const std::vector<Ref<SceneObject>>& pieces) const
{
    // With 5 pieces and level 3 this hides pieces 0 and 1. A level above the number of pieces
    // makes the bound negative and hides nothing, which works because std::ssize is signed.
    for (int i = 0; i < std::ssize(pieces) - level; ++i)
        pieces[i]->SetActive(false);
    PlayGlow();
}

void AreaBlock::RaisePlate(Ref<SpriteRenderer> plate)
{
    plate->SetSorting("Particles", plate->SortingOrder() + 101);
}

} // namespace Match3Engine
