/*
 * Shows a map or a goal's icon, tells whether grass still covers it, and explodes its cells when
 * it is crushed. The hidden-item grid marks the cells it lies on, and both crushing and
 * destruction wipe those marks. Cells supplies the same rectangle to every step that walks over
 * it.
 */
#include "match3/blockers/treasure/TreasureMap.h"

#include "content/ResourceManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/Busy.h"
#include "match3/session/rules/TaskDataBase.h"

using namespace engine;

namespace Match3Engine {

namespace {
/// The shape that shows a goal's icon, on two by two cells.
constexpr int DebrisType = 1;
constexpr float DebrisWidth = 1.8f;
} // namespace

ENGINE_TYPE(TreasureMap, Collectible);

void TreasureMap::Describe(TypeBuilder<TreasureMap>& type)
{
    ENGINE_REQUIRED(type, sprites);
}

void TreasureMap::OnCreate()
{
    sr = GetComponent<SpriteRenderer>();
    FieldAssistant::CacheItem(this);
}

void TreasureMap::OnDestroy()
{
    const BusyHold hold{Busy::processing};
    FieldAssistant::RemoveCachedItem(this);
    // When a whole board goes, the next one may stand in its place already.
    const Ref<FieldAssistant> board = FieldAssistant::main;
    // Without this match of slots, a map from an old board would wipe the marks of whatever now
    // lies at the same coordinates.
    if (!slot || !board || board->GetSlot(startX, startY) != slot)
        return;
    for (const Position cell : Cells()) {
        CellKit::HitBowTie(board->GetSlot(cell));
        Unmark(cell);
    }
}

void TreasureMap::Initialize()
{
    sr->sprite = ElementKit::ArtAt(sprites, size);
    // Other shapes keep the art for their size. This one needs debrisID set beforehand, and keeps
    // that art too if no icon is found.
    if (type != DebrisType)
        return;
    sr->size = Vec2(DebrisWidth);
    if (const auto icon =
            ResourceManager::GetResource<TaskDataBase>(Constants::PATH_TO_TASK_SETTINGS)->GetIconByID(debrisID))
        sr->sprite = icon;
}

std::vector<Position> TreasureMap::Cells() const
{
    std::vector<Position> cells;
    for (int x = startX; x <= endX; ++x)
        for (int y = startY; y <= endY; ++y)
            cells.push_back({x, y});
    return cells;
}

bool TreasureMap::IsUnderGrass() const
{
    // One covered cell is enough: a 2 by 2 map with three cells cleared still counts as hidden.
    return std::ranges::any_of(Cells(), [](Position at) { return bool(FieldAssistant::main->GetGrass(at.x, at.y)); });
}

// Passing false leaves the object alive after the blast, so that the caller can still collect it,
// as TreasureMapMiniLogic does.
void TreasureMap::Crush(bool destroy)
{
    for (const Position at : Cells()) {
        Unmark(at);
        if (const Ref<Slot> cell = FieldAssistant::main->GetSlot(at))
            cell->ProcessExplode();
    }
    ElementKit::ShowScore(WorldPosition(), ChipType::ChipBlue, Constants::getScoreForTreasureMap(size));
    if (destroy)
        Destroy(Owner());
}

void TreasureMap::Unmark(Position cell)
{
    Grid<int>& maps = FieldAssistant::main->field->tmaps;
    // Coordinates outside the grid are logged and skipped, so the rest of the rectangle is still
    // handled.
    if (maps.Contains(cell.x, cell.y))
        maps(cell.x, cell.y) = 0;
    else
        Log("跳关导致的 field.tmaps[i, j]  下标越界");
}

} // namespace Match3Engine
