/*
 * Keeps a hidden gnome in the board's cache and wipes its marks from the hidden-item grid when it
 * is crushed or destroyed. Both ways share ClearGrid, but only Crush also explodes the cells.
 */
#include "match3/blockers/treasure/Gnome.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Gnome, Collectible);

void Gnome::Describe(TypeBuilder<Gnome>& type)
{
    ENGINE_REQUIRED(type, sprites);
}

void Gnome::OnCreate()
{
    sr = GetComponent<SpriteRenderer>();
    FieldAssistant::CacheItem(this);
}

void Gnome::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
    // The board or its field may be gone before the gnome, and ClearGrid uses both unchecked.
    if (FieldAssistant::main && FieldAssistant::main->field)
        ClearGrid(false);
}

void Gnome::Initialize()
{
    sr->sprite = ElementKit::ArtAt(sprites, size);
}

void Gnome::Crush(bool destroy)
{
    ClearGrid(true);
    if (destroy)
        Destroy(Owner());
}

void Gnome::ClearGrid(bool explode) const
{
    Grid<int>& hidden = FieldAssistant::main->field->tmaps;
    for (int x = startX; x <= endX; ++x) {
        for (int y = startY; y <= endY; ++y) {
            // Grid and slots are checked apart, since a cell may be missing from either. The mark
            // is wiped before the cell explodes.
            if (hidden.Contains(x, y))
                hidden(x, y) = 0;
            if (const Ref<Slot> cell = FieldAssistant::main->GetSlot(x, y); cell && explode)
                cell->ProcessExplode();
        }
    }
}

} // namespace Match3Engine
