/*
 * Separates two neighbouring cells by marking the shared edge on both slots during Initialize.
 * Later hits reach WallCrush, which does nothing, so the marks stay.
 */
#include "match3/elements/layers/Wall.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Wall, Immovable);

void Wall::Describe(TypeBuilder<Wall>& type)
{
    ENGINE_FIELDS(type, x, y, h, level, sprites);
}

Ref<Chip> Wall::GetChip() const
{
    return slot->GetChip();
}

void Wall::Initialize()
{
    EventManager::AddHandler(this);
    const Side side = h ? Side::Top : Side::Right;
    const Ref<Slot> own = FieldAssistant::main->GetSlot(x, y);
    const Ref<Slot> other = FieldAssistant::main->GetSlot(Position{x, y} + Utils::SideOffset(side));
    // A wall needs a cell on each side. At the board's rim it destroys itself before either slot
    // is marked, and OnDestroy undoes the handler and the cache entry.
    if (!own || !other)
        return Destroy(Owner());

    // Both slots are marked, so the link is cut from either side: Top here is the opposite side
    // for the neighbour.
    other->SetWall(Utils::MirrorSide(side));
    own->SetWall(side);
    if (h)
        Owner()->SetLocalScale({1, -1, 1});
}

bool Wall::ProcessExplodeIn()
{
    WallCrush();
    return true;
}

void Wall::OnCreate()
{
    sr = GetComponent<SpriteRenderer>();
    FieldAssistant::CacheItem(this);
}

void Wall::OnDestroy()
{
    EventManager::RemoveHandler(this);
    FieldAssistant::RemoveCachedItem(this);
}

} // namespace Match3Engine
