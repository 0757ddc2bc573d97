/*
 * Covers a cell with honey of one or two levels and keeps its outline joined to the honey around
 * it. Hits pass through TryCrush to Attack, which lowers the level, updates the field's record and
 * redraws the neighbourhood. SetLevel switches between the thin and thick tiles, and UpdateBorder
 * works out the outline from the cells nearby.
 */
#include "match3/elements/layers/HoneyAbility.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/layers/AreaRefresh.h"
#include "match3/elements/layers/BorderedTile.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

Action RedrawOf(const Slot& cell)
{
    const Ref<HoneyAbility> honey = cell.GetAbility<HoneyAbility>();
    if (!honey)
        return {};
    // The redraw may run after a delay, so the honey is checked again when the action is called.
    return [honey] {
        if (honey)
            honey->UpdateBorder();
    };
}

} // namespace

ENGINE_TYPE(HoneyAbility, Ability);

void HoneyAbility::Describe(TypeBuilder<HoneyAbility>& type)
{
    ENGINE_REQUIRED(type, borders);
}

Ref<HoneyAbility> HoneyAbility::Pour(Ref<Slot> slot, int level, bool isBase)
{
    const auto honey = ContentAssistant::main->GetItem<HoneyAbility>(Constants::HONEY_ABILITY);
    honey->SetLevel(level, isBase);
    honey->Initialize();
    // The honey has to be on the slot before the redraw, because RedrawOf and the neighbours'
    // outlines find it through the slot.
    slot->AddAbility(honey);
    HoneyExtension::UpdateNearHoney(slot, false);
    return honey;
}

void HoneyAbility::SetLevel(int newLevel, bool base)
{
    // The flag is only ever turned on here; passing false leaves a pot a pot.
    if (base) {
        isBase = true;
        const Ref<SceneObject> pot = ContentAssistant::main->GetItem("016_Honey_Boss");
        pot->SetParent(Owner(), Keep::Local);
        pot->SetLocalPosition(Vec3(0));
        pot->SetName("016_Honey_Boss");
    }
    level = newLevel;
    // Level 2 takes borders[1], any other level borders[0]. On the first call there is no earlier
    // tile, so no outline is copied.
    const bool thick = level == 2;
    // The new look takes over the outline, until its own is worked out.
    const Ref<BorderedTile> before = std::exchange(border, borders.at(thick));
    border->isLevel2Mud = thick;
    if (before && before != border) {
        border->Env = before->Env;
        border->UpdateState();
    }
    for (const Ref<BorderedTile>& look : borders)
        look->Owner()->SetActive(look == border);
}

void HoneyAbility::Initialize()
{
    eventCountBorn = SessionAssistant::EventCount();
    FieldAssistant::CacheItem(this);
}

void HoneyAbility::TryCrush()
{
    // A pot returns before TakeEvent is asked, so it doesn't use up the event.
    if (!isBase && CellKit::TakeEvent(eventCountBorn))
        Attack();
}

void HoneyAbility::Attack()
{
    if (isBase || level <= 0)
        return;
    const Ref<Slot> slot = _root.As<Slot>();
    SetLevel(level - 1, false);
    // The level is already lowered here: a hit on level 2 plays HoneyCrush_1, one on level 1 plays
    // HoneyCrush_0.
    ElementKit::ShowEffect(*this, fmt::format("HoneyCrush_{}", std::min(level, 1)));
    ElementKit::PlaySound(Constants::HONEY_CRUSH_SOUND);
    FieldAssistant::main->field->honey(X(), Y()) = level;
    // Thinner honey no longer joins its old neighbours, so their outlines change even though the
    // cell keeps its honey.
    if (level >= 1)
        return HoneyExtension::UpdateNearHoney(slot, true);

    ElementKit::Collect(*this, {.id = ChipType::Honey, .simple = true});
    destorying = true;
    // The ability leaves the slot before the redraw; otherwise the neighbours would still find
    // honey here and draw no border toward it.
    slot->RemoveAbility(this);
    HoneyExtension::UpdateNearHoney(slot, false);
    Destroy(Owner());
}

void HoneyAbility::UpdateBorder()
{
    const Ref<Slot> slot = _root.As<Slot>();
    if (destorying || !slot)
        return;
    border->Outline(*slot, [this](Position at) {
        const Ref<Slot> cell = FieldAssistant::main->GetSlot(at);
        const Ref<HoneyAbility> other = cell ? cell->GetAbility<HoneyAbility>() : nullptr;
        // Only equal levels join, so a border runs between level 2 and level 1.
        return other && other->level == level;
    });
}

bool HoneyAbility::OnExplode()
{
    TryCrush();
    return true;
}

bool HoneyAbility::OnClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref(this));
    return true;
}

bool HoneyAbility::OnSwap(IHandlerVisitor& visitor, Side swapSide)
{
    visitor.OnSwap(Ref(this), swapSide);
    return true;
}

void HoneyAbility::OnFocused()
{
    FieldAssistant::main->field->honey(X(), Y()) = level;
    UpdateBorder();
}

void HoneyAbility::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
}

void HoneyExtension::UpdateNearHoney(Ref<Slot> slot, bool particles)
{
    AreaRefresh{.redrawOf = RedrawOf, .effect = "SiltDiffusion", .delay = 0.9f}.Run(slot, particles);
}

} // namespace Match3Engine
