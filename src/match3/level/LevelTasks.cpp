#include "match3/level/LevelLoadController.h"

#include "engine/data/Strings.h"
#include "match3/board/ChipType.h"

namespace Match3Engine {
namespace {

/// What a level's cells add to its goals.
struct CellTotals {
    void Add(const CellData& cell)
    {
        if (engine::Contains(cell.ground, "DIAMONDS"))
            diamonds += engine::Contains(cell.ground, "DOUBLE_DIAMONDS") ? 3 : 1;
        jamCells += cell.jam > 0;
        jamTargets += cell.exists && !cell.isGemBox && cell.transporter_step < 1;
        refrigerators += cell.isRefrigerator;
    }

    int diamonds = 0;
    int jamCells = 0;
    int jamTargets = 0;
    int refrigerators = 0;
};

/// A carried item's goal goes by the item's own id, as the level's goal panel, the goal icons and the reports of a
/// level have it: a lamp is 7, and 8 is the chef's cap, which adds moves.
bool IsCarried(int tile)
{
    return tile == ChipType::Lamp || tile == ChipType::JamRoll || tile == ChipType::ChipMilkShake;
}

} // namespace

LevelLoadController::LevelTasks LevelLoadController::GetLevelTasks(int levelNum)
{
    const std::shared_ptr<FieldData> level = GetFieldData(levelNum);
    return level ? GetLevelTasks(*level) : LevelTasks();
}

LevelLoadController::LevelTasks LevelLoadController::GetLevelTasks(const FieldData& level)
{
    LevelTasks tasks;
    const auto add = [&tasks](int id, int count) {
        if (!tasks.contains(id))
            tasks[id] = count;
    };

    if (!level.hiddenFragments.empty())
        add(ChipType::TreasureMap, static_cast<int>(level.hiddenFragments.size()));
    if (level.carryChips && level.carryChips->total > 0 && IsCarried(level.carryChips->tile))
        add(level.carryChips->tile, level.carryChips->total);
    if (level.goal1 && level.goal1->colorId == ChipType::Coin)
        add(ChipType::Coin, 0);
    for (const Goal* goal : level.Goals())
        if (goal && goal->count >= 1)
            add(goal->colorId, goal->count);
    if (level.slimes && level.slimes->count > 0)
        add(ChipType::Honey, level.slimes->count);

    CellTotals totals;
    for (const LineData& line : level.lines)
        for (const CellData& cell : line.cells)
            totals.Add(cell);
    if (totals.diamonds > 0) {
        engine::Log("dianmond num = {}", totals.diamonds);
        add(ChipType::Ground, totals.diamonds);
    }
    if (totals.jamCells > 0)
        add(ChipType::JamSpread, totals.jamTargets - totals.jamCells);
    if (totals.refrigerators > 0)
        add(ChipType::Refrigerator, totals.refrigerators);
    return tasks;
}

} // namespace Match3Engine
