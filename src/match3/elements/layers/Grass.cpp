/*
 * Wears down the lawn of one cell. Chip events and explosions both lead to GrassCrush, which takes
 * one level and redraws, or at the last level reports the goals, clears the field's record and
 * fades the object out. OnCreate must run before Initialize, since drawing needs the renderer it
 * finds.
 */
#include "match3/elements/layers/Grass.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float FadeSeconds = 0.3f;

}

ENGINE_TYPE(Grass, Immovable);

void Grass::Describe(TypeBuilder<Grass>& type)
{
    ENGINE_FIELDS(type, level, materials);
    ENGINE_REQUIRED(type, sprites, spritesPurple);
}

Ref<Chip> Grass::GetChip() const
{
    return slot->GetChip();
}

void Grass::OnCreate()
{
    sr = GetComponent<SpriteRenderer>();
    FieldAssistant::CacheItem(this);
}

void Grass::OnDestroy()
{
    EventManager::RemoveHandler(this);
    FieldAssistant::RemoveCachedItem(this);
}

void Grass::Initialize()
{
    SetLevel(level);
    EventManager::AddHandler(this);
}

void Grass::SetLevel(int lvl)
{
    level = lvl;
    ShowLevel();
}

void Grass::ShowLevel()
{
    // Sprites start at level 1 and materials at level 0, so level 2 takes sprites[1] but
    // materials[2]. Purple grass looks the same at each level.
    sr->sprite = isPurple ? spritesPurple : ElementKit::ArtAt(sprites, level - 1);
    sr->SetMaterial(isPurple ? nullptr : ElementKit::ArtAt(materials, level));
}

void Grass::OnChipDestroy(Ref<Slot> targetSlot)
{
    // The event names a cell, so other cells' grass ignores it. A lock or an ability on the cell
    // shields the grass here, but not in ProcessExplodeIn.
    if (targetSlot == slot && !slot->GetLock() && !slot->HasAbilities())
        StartRoutine(GrassCrush());
}

bool Grass::ProcessExplodeIn()
{
    StartRoutine(GrassCrush());
    return true;
}

Routine Grass::GrassCrush()
{
    // Grass that is fading out still exists for 0.3 seconds; this keeps a further hit from
    // reporting it twice.
    if (level <= 0)
        co_return;
    // Levels beyond the art share the last effect: with 3 sprites, level 5 gives 2 and level 1
    // gives 0.
    const int look = std::min(level, static_cast<int>(sprites.size())) - 1;
    ContentAssistant::main->GetItem(fmt::format("GrassCrush{}", look), WorldPosition());
    ElementKit::PlaySound(Constants::ICE_CRUSH_SOUND);
    if (--level > 0) {
        ShowLevel();
        co_return;
    }

    ReportCleared();
    FieldAssistant::main->field->grasses(slot->x, slot->y) = 0;
    CellKit::HitBowTie(slot);
    Tweens::Fade(sr, 0, FadeSeconds);
    Destroy(Owner(), FadeSeconds);
}

void Grass::ReportCleared()
{
    if (slot->IsFocusedByUFO()) {
        Log("ufo noti - grass");
        slot->NotifiSlotChange();
    }
    ElementKit::Collect(*this, {.id = ChipType::Grass, .simple = true});

    // Vases open a goal of their own, which counts all grass.
    const Ref<CollectLevelLogic> goals = ElementKit::GoalLogic();
    // While the purple goal is open, one lawn counts twice, once under each id. A level without
    // that goal logic or task reports plain grass only.
    const TaskPtr purple = goals ? goals->GetTask(ChipType::GrassPurple) : nullptr;
    if (purple && !purple->Complete())
        ElementKit::Collect(*this, {.id = ChipType::GrassPurple, .simple = true});
}

} // namespace Match3Engine
