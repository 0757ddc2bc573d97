/*
 * Supplies the helpers that the builder files use to walk the level, clone templates and dress
 * chips with shells and locks. The Spawn functions build on one another: clone and name, then
 * position, then attach to a cell. Cover and LockOrRelock go back to the board's own factory for
 * locks.
 */
#include "match3/level/builder/Placing.h"

#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/covers/Shell.h"
#include "match3/refill/ChipSet.h"

namespace Match3Engine::Placing {

// Takes the cells as they are at the time of the call. The records are held by reference, so the
// list must not outlive the board's field data.
std::vector<LevelCell> CellsOf(const FieldAssistant& board)
{
    std::vector<LevelCell> cells;
    for (int x = 0; x < board.field->width; ++x)
        for (int y = 0; y < board.field->height; ++y)
            cells.push_back({x, y, board.fieldData->BoardCell(x, y), board.GetSlot(x, y)});
    return cells;
}

std::string NameAt(std::string_view prefix, const Slot& slot)
{
    return fmt::format("{}_{}x{}", prefix, slot.x, slot.y);
}

void ReportBadData(std::string_view problem, int x, int y)
{
    engine::LogWarning("[FieldAssistant] Bad field data: {} at {},{}", problem, x, y);
}

Ref<SceneObject> Spawn(const std::string& key, const std::string& name)
{
    const Ref<SceneObject> object = ContentAssistant::main->GetItem(key);
    if (!object)
        throw engine::Error("there is no board template {}", key);
    object->SetName(name);
    return object;
}

Ref<SceneObject> Spawn(const std::string& key, const std::string& name, Vec3 position)
{
    const Ref<SceneObject> object = Spawn(key, name);
    object->SetWorldPosition(position);
    return object;
}

Ref<SceneObject> SpawnOn(Ref<Slot> slot, const std::string& key, const std::string& name)
{
    // The zero position is set first and kept as the local one when the parent changes, which puts
    // the object at the cell's centre.
    const Ref<SceneObject> object = Spawn(key, name, Vec3(0));
    object->SetParent(slot->Owner(), engine::Keep::Local);
    return object;
}

Ref<Shell> Freeze(Ref<Chip> chip, int shellPow, std::optional<int> tileColorId)
{
    const Ref<Shell> shell = Spawn("Ice", "Ice")->GetComponent<Shell>();
    // Set before SetPower, so the colour is known if the power picks the look.
    if (tileColorId)
        shell->tileColorId = *tileColorId;
    shell->SetPower(shellPow);
    chip->SetShell(shell);
    return shell;
}

// The lock is tested against 0 and not for being positive, because flipped locks arrive as
// negative values. Without a cell the lock is dropped, but the chip still gets its shell.
void Cover(FieldAssistant& board, Ref<Chip> chip, int x, int y, int lockPow, int shellPow)
{
    if (shellPow > 0)
        Freeze(chip, shellPow);
    if (const Ref<Slot> slot = board.GetSlot(x, y); slot && lockPow != 0)
        board.GetNewLock(x, y, slot->WorldPosition(), lockPow);
}

// An existing lock keeps its strength; `lockPow` counts just for a new one.
void LockOrRelock(FieldAssistant& board, Ref<Slot> slot, int lockPow)
{
    if (const Ref<Lock> lock = slot->GetLock())
        lock->SetNewLockedChip();
    else
        board.GetNewLock(slot->x, slot->y, slot->WorldPosition(), lockPow);
}

int ColorOrRandom(int color)
{
    return color == -1 ? ChipSet::GetRandomSimpleChipId() : color;
}

bool HoldsBomb(const std::string& ground)
{
    using Words = LevelDataXML;
    return ground == Words::GROUND_WITH_FIRECRACKER || ground == Words::GROUND_WITH_BOMB ||
           ground == Words::GROUND_WITH_DYNAMITE || ground == Words::GROUND_WITH_NUKE ||
           ground == Words::GROUND_WITH_LIGHTNING;
}

} // namespace Match3Engine::Placing
