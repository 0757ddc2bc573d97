/*
 * Coats a cell with jam and joins its outline to jam of the same level. When spread jam arrives,
 * OnCreated plays the sound, starts the neighbours' redraw and counts the goal, then draws its own
 * border.
 */
#include "match3/elements/layers/Jam.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/layers/AreaRefresh.h"
#include "match3/elements/layers/BorderedTile.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

Action RedrawOf(const Slot& cell)
{
    // A cell without jam gives an empty action, so it has nothing to redraw.
    return cell.GetJam() ? Action([jam = cell.GetJam()] { jam->UpdateBorder(); }) : nullptr;
}

} // namespace

ENGINE_TYPE(Jam, Immovable);

void Jam::Describe(TypeBuilder<Jam>& type)
{
    ENGINE_REQUIRED(type, border);
}

Ref<Chip> Jam::GetChip() const
{
    return slot->GetChip();
}

void Jam::Initialize()
{
    FieldAssistant::CacheItem(this);
}

void Jam::SetLevel(int level)
{
    _level = level;
    if (level > 0)
        border->isJam = true;
}

void Jam::OnCreated()
{
    SpreadAndCollect();
    // The redraw with splashes comes later, so the new jam draws its own outline now.
    UpdateBorder();
}

void Jam::SpreadAndCollect()
{
    ElementKit::PlaySound("jamspread");
    JamExtension::UpdateNearJam(slot, true);
    ElementKit::Collect(*this, {.id = ChipType::JamSpread, .simple = true});
}

void Jam::UpdateBorder()
{
    if (!slot)
        return;
    border->Outline(*slot, [this](Position at) {
        const Ref<Slot> cell = FieldAssistant::main->GetSlot(at);
        // Jam of another level counts as outside, which puts a border between the two.
        return cell && cell->GetJam() && cell->GetJam()->_level == _level;
    });
}

void JamExtension::UpdateNearJam(Ref<Slot> slot, bool particles)
{
    AreaRefresh{.redrawOf = RedrawOf, .effect = "JamSpread", .delay = 0.65f}.Run(slot, particles);
}

} // namespace Match3Engine
