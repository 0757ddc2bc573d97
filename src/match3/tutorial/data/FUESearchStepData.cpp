/*
 * Searches the board for every item of one sort and gives a tutorial step a point for each. An
 * override gathers world positions and passes them to Found, which stores them in `positions` and
 * has the base GetPositions convert them. Each call replaces the stored list, so indices from an
 * earlier search may no longer fit. A search without matches leaves both lists empty.
 * FieldAssistant::main must exist for the searches through cells or chips.
 */
#include "match3/tutorial/data/FUESearchStepData.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/conveyors/Portal.h"
#include "match3/blockers/solid/Nugget.h"
#include "match3/blockers/solid/Stone.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/bottles/ColorBottle.h"
#include "match3/elements/covers/Shell.h"
#include "match3/elements/lawnmower/Lawnmower.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"

using namespace engine;

namespace Match3Engine {
namespace {

// Keeps the order of `allSlots` and skips its null entries, so `matches` can use its cell without
// a test.
std::vector<Vec2> CellsWhere(const std::function<bool(const Slot&)>& matches)
{
    std::vector<Vec2> points;
    for (const Ref<Slot>& slot : FieldAssistant::main->allSlots)
        if (slot && matches(*slot))
            points.emplace_back(slot->WorldPosition());
    return points;
}

template <class Kind>
std::vector<Vec2> CellsWithBlock()
{
    // The block is tested first, as a cell may have none to ask for its kind.
    return CellsWhere([](const Slot& slot) { return slot.GetBlock() && slot.GetBlock().Is<Kind>(); });
}

} // namespace

ENGINE_TYPE(FUESearchStepData, FUEWithAdditionalItemsStepData);
ENGINE_TYPE(FUESearchBushesStepData, FUESearchStepData);
ENGINE_TYPE(FUESearchByChipStepData, FUESearchStepData);
ENGINE_TYPE(FUESearchColorBottleStepData, FUESearchStepData);
ENGINE_TYPE(FUESearchItemsImmovableStepData, FUESearchStepData);
ENGINE_TYPE(FUESearchLawnmoverStepData, FUESearchStepData);
ENGINE_TYPE(FUESearchPortalsStepData, FUESearchStepData);
ENGINE_TYPE(FUESearchShellStepData, FUESearchStepData);
ENGINE_TYPE(FUESearchStonesStepData, FUESearchStepData);
ENGINE_TYPE(FUESearchWallsStepData, FUESearchStepData);

void FUESearchStepData::Describe(TypeBuilder<FUESearchStepData>& type)
{
    ENGINE_FIELDS(type, arrowPivot, arrowRotation, positions);
}

// In a plain step this converts the positions it already holds, without a search; for the
// overrides it is the last stage.
std::vector<Vec2> FUESearchStepData::GetPositions() const
{
    std::vector<Vec2> points;
    points.reserve(positions.size());
    for (const Vec2& point : positions)
        points.emplace_back(FieldCamera::ScreenToWorldPoint(Vec3(point, 0)));
    return points;
}

std::vector<Vec2> FUESearchStepData::Found(std::vector<Vec2> points) const
{
    positions = std::move(points);
    // The qualified name avoids the virtual call. Plain GetPositions() would enter the override
    // again, which calls Found, and so on without end. `positions` must be set before this,
    // because the base version reads it.
    return FUESearchStepData::GetPositions();
}

std::vector<Vec2> FUESearchBushesStepData::GetPositions() const
{
    return Found(CellsWithBlock<Nugget>());
}

void FUESearchByChipStepData::Describe(TypeBuilder<FUESearchByChipStepData>& type)
{
    ENGINE_FIELDS(type, idChip);
}

std::vector<Vec2> FUESearchByChipStepData::GetPositions() const
{
    std::vector<Vec2> points;
    // Takes the chip's own position rather than its cell's, so a moving chip is found where it is
    // now.
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips)
        if (chip && chip->id == idChip)
            points.emplace_back(chip->WorldPosition());
    return Found(std::move(points));
}

std::vector<Vec2> FUESearchColorBottleStepData::GetPositions() const
{
    return Found(CellsWithBlock<ColorBottle>());
}

void FUESearchItemsImmovableStepData::Describe(TypeBuilder<FUESearchItemsImmovableStepData>& type)
{
    ENGINE_FIELDS(type, immovableId);
}

std::vector<Vec2> FUESearchItemsImmovableStepData::GetPositions() const
{
    std::vector<Vec2> points;
    // This looks through the scene's layers, not the cells. With matching layers at (1, 2), (1, 2)
    // and (3, 2), the answer has two points; the comparison is exact, so layers slightly apart
    // count separately.
    for (const Ref<Immovable>& layer : SceneObject::FindAll<Immovable>())
        if (const Vec2 point(layer->WorldPosition());
            layer->id == immovableId && std::ranges::count(points, point) == 0)
            points.push_back(point);
    return Found(std::move(points));
}

std::vector<Vec2> FUESearchLawnmoverStepData::GetPositions() const
{
    return Found(CellsWithBlock<Lawnmower>());
}

void FUESearchPortalsStepData::Describe(TypeBuilder<FUESearchPortalsStepData>& type)
{
    ENGINE_FIELDS(type, isInput);
}

std::vector<Vec2> FUESearchPortalsStepData::GetPositions() const
{
    // False selects the portals whose flag is false; it does not mean portals of both sorts.
    return Found(
        CellsWhere([this](const Slot& slot) { return slot.GetPortal() && slot.GetPortal()->isInput == isInput; }));
}

void FUESearchShellStepData::Describe(TypeBuilder<FUESearchShellStepData>& type)
{
    ENGINE_FIELDS(type, power);
}

std::vector<Vec2> FUESearchShellStepData::GetPositions() const
{
    // The power must be equal: a step for 2 passes over a shell of 3.
    return Found(CellsWhere([this](const Slot& slot) { return slot.GetShell() && slot.GetShell()->power == power; }));
}

std::vector<Vec2> FUESearchStonesStepData::GetPositions() const
{
    return Found(CellsWithBlock<Stone>());
}

void FUESearchWallsStepData::Describe(TypeBuilder<FUESearchWallsStepData>& type)
{
    ENGINE_FIELDS(type, rightWall, leftWall, topWall, bottomWall);
}

std::vector<Vec2> FUESearchWallsStepData::GetPositions() const
{
    return Found(CellsWhere([this](const Slot& slot) {
        // A false flag demands that the wall be absent. With only `rightWall` set, a cell that
        // also has a top wall is left out; with none set, the cells without walls are found.
        return slot.rightWall == rightWall && slot.leftWall == leftWall && slot.topWall == topWall &&
               slot.bottomWall == bottomWall;
    }));
}

} // namespace Match3Engine
