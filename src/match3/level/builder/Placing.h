// What the files of the board builder share: walking the level's cells, and putting new objects on the board.
#pragma once

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/FieldData.h"

namespace Match3Engine::Placing {

/// A position of the board with its record; `slot` is empty where there is no cell.
struct LevelCell {
    int x;
    int y;
    const CellData& data;
    Ref<Slot> slot;
};

/// All positions, column by column and each from the bottom.
std::vector<LevelCell> CellsOf(const FieldAssistant& board);
/// As in "Grass_3x5".
std::string NameAt(std::string_view prefix, const Slot& slot);
void ReportBadData(std::string_view problem, int x, int y);

/// A clone of a board template; throws when there is none.
Ref<SceneObject> Spawn(const std::string& key, const std::string& name);
Ref<SceneObject> Spawn(const std::string& key, const std::string& name, Vec3 position);
/// The same, as a child of the cell and at its centre.
Ref<SceneObject> SpawnOn(Ref<Slot> slot, const std::string& key, const std::string& name);

/// An element on its cell, which it knows as its `slot`.
template <class T>
Ref<T> Place(Ref<Slot> slot, const std::string& key, const std::string& name)
{
    const Ref<T> element = SpawnOn(slot, key, name)->GetComponent<T>();
    element->slot = slot;
    return element;
}

/// Gives a chip an ice shell.
Ref<Shell> Freeze(Ref<Chip> chip, int shellPow, std::optional<int> tileColorId = {});
/// The shell and the lock that a factory was asked for, if any.
void Cover(FieldAssistant& board, Ref<Chip> chip, int x, int y, int lockPow, int shellPow);
/// Hands a cell's new chip to the lock that is there, or makes one.
void LockOrRelock(FieldAssistant& board, Ref<Slot> slot, int lockPow);
/// -1 asks for a random one.
int ColorOrRandom(int color);
bool HoldsBomb(const std::string& ground);

} // namespace Match3Engine::Placing
