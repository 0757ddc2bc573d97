/*
 * Starts falls on the board during play and keeps a virtual copy of its chips. On each frame that
 * passes the guards, the slot maps are rebuilt from the initial level and the live board, and a
 * fall starts if some slot needs one. The copy holds one list of chips per column plus a grid that
 * indexes them by the cell where their path ends. Lookups trust that grid, so the lists, the end
 * positions and the index must change together.
 */
#include "match3/refill/DodController.h"

#include "content/ResourceManager.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "game/settings/GeneralSettings.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/board/cells/SlotGravity.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/LevelLoadController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

namespace Match3Engine {

using engine::Log;

ENGINE_TYPE(DodController, Component);

void DodController::OnCreate()
{
    InitVirtualChipsInCopyField();
}
void DodController::OnStart()
{
    slotGened = 0;
}

void DodController::OnDestroy()
{
    MonoSingleton::OnDestroy();
    currentDropLists.clear();
}

void DodController::Update()
{
    const Ref<SessionAssistant> session = SessionAssistant::main;
    // `IsPlaying` is tested first, so the session is dereferenced only while a game is being
    // played.
    if (!SessionAssistant::IsPlaying() || !session->enableUserMoveRound ||
        !SessionAssistant::logic->IsFirstMoveMaked() || !session->CanIGravityWithoutMatching() || session->isShuffling)
        return;
    const bool debugMode = ResourceManager::GetGeneralSettings()->DebugMode();
    if (debugMode)
        HandleDebugKeysBeforeMaps();
    // Must precede `NeedFallMap` and the second set of debug keys, since both read these maps.
    UpdateSlotExistMapNPassableSlotMap();
    if (debugMode)
        HandleDebugKeysAfterMaps();
    if (NeedFallMap())
        FallMap();
}

void DodController::HandleDebugKeysBeforeMaps()
{
    using engine::Input, engine::Key;
    if (Input::KeyPressed(Key::P))
        ResetBusy(Busy::simulationRound);
    if (Input::KeyPressed(Key::T)) {
        Field& field = *FieldAssistant::main->field;
        Log("============ Press T ===============");
        Log("Main.Field 的内容：{}", field.FieldToString());
        Log("当前Main地图的 Moves 数量：{0}", field.FindMoves().size());
        Log("===========================");
    }
}

void DodController::HandleDebugKeysAfterMaps()
{
    using engine::Input, engine::Key;
    if (Input::KeyPressed(Key::B))
        Log("Press B -- slotMap 的内容：{}", SlotMapToString());
    if (Input::KeyPressed(Key::A)) {
        Log("Press A -- 强行调用 FallMap");
        // Forces a fall without asking `NeedFallMap`.
        FallMap();
    }
}

int DodController::column() const
{
    return LevelLoadController::Width();
}
int DodController::row() const
{
    return LevelLoadController::Height();
}
void DodController::InitVirtualChipsInCopyField()
{
    // Lists and index are reset together, because the index holds pointers into the lists.
    VirtualChipsInCopyField = {};
    virtualChipEnds = {};
}

void DodController::UpdateSlotExistMapNPassableSlotMap()
{
    const int width = column();
    const int height = row();
    slotExistMap = passableSlotMap = Grid<bool>(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Existence comes from the level as it was loaded, so changes on the board during play
            // do not alter these two maps.
            const auto& cell = LevelLoadController::intialFieldDataFromLevelXML->BoardCell(x, y);
            slotExistMap(x, y) = cell.exists;
            // Set only where no slot exists, so a cell is never marked in both maps.
            passableSlotMap(x, y) = !cell.exists && cell.isPassable;
        }
    }
    UpdateEmptyChipSlotMap();
}

void DodController::UpdateEmptyChipSlotMap()
{
    const FieldAssistant& board = *FieldAssistant::main;
    // Marks slots that have no chip and whose upper neighbours are reported as blocked.
    // `NeedFallMap` passes over them, since otherwise a gap that nothing can fill could keep
    // asking for a fall.
    emptyChipSlotMap = Grid<bool>(column(), row());
    // From the top, since a cell's test reads the row above it.
    for (int y = emptyChipSlotMap.Height() - 1; y >= 0; --y)
        for (int x = 0; x < emptyChipSlotMap.Width(); ++x)
            if (const Ref<Slot> slot = board.GetSlot(x, y); slotExistMap(x, y) && slot && !slot->GetChip())
                emptyChipSlotMap(x, y) = slot->IsSlotTop3SlotsBlocked();
}

bool DodController::NeedFallMap() const
{
    const FieldAssistant& board = *FieldAssistant::main;
    for (int y = slotExistMap.Height() - 1; y >= 0; --y)
        for (int x = 0; x < slotExistMap.Width(); ++x)
            if (slotExistMap(x, y) && !emptyChipSlotMap(x, y))
                if (const Ref<Slot> slot = board.GetSlot(x, y);
                    slot && slot->slotGravity->GravityReactionNeededForMyself())
                    return true;
    return false;
}

void DodController::UpdateVirtualChipsInCopyField()
{
    const FieldAssistant& board = *FieldAssistant::main;
    for (int x = 0; x < column(); ++x) {
        std::deque<VirtualChip>& list = VirtualChipsInCopyField.at(x);
        // From here until the index is rebuilt below, the old index points at removed chips, so no
        // lookup may run in between.
        list.clear();
        for (int y = 0; y < row(); ++y) {
            const Ref<Chip> chip = board.GetChip(x, y);
            const Ref<Block> block = board.GetBlock(x, y);
            if (!slotExistMap(x, y) || (!chip && !block))
                continue;
            // A cell with a block but no chip gets an entry too; it keeps the `onboard` and
            // `birthPoint` that its constructor gave it.
            VirtualChip& copy = list.emplace_back(x, y, chip, block);
            if (!chip)
                continue;
            // This writes to the chip on the board, not just to the copy: a chip with a powerup
            // has id -1 from here on.
            if (chip->powerup != Chip::PowerupType::None)
                chip->id = -1;
            copy.onboard = chip->onboard;
            copy.birthPoint = chip->birthPoint;
        }
    }
    // Starts from an empty grid so that no old counts remain. The lists are deques, so adding a
    // chip at either end later leaves the stored pointers valid, while erasing from the middle
    // would not.
    virtualChipEnds = Grid<ChipsEnding>(column(), row());
    for (auto& list : VirtualChipsInCopyField)
        for (VirtualChip& chip : list)
            IndexEnd(chip);
}

void DodController::IndexEnd(VirtualChip& chip)
{
    // An end outside the board is not indexed; such a chip can be found only by searching the
    // lists.
    const auto [x, y] = chip.pathEndPosition;
    if (!virtualChipEnds.Contains(x, y))
        return;
    ChipsEnding& ending = virtualChipEnds(x, y);
    // The pointer is kept only while one chip ends here. Two chips ending at (3, 4) give count 1
    // with a pointer, then count 2 with null, which sends lookups to the lists.
    ending.chip = ++ending.count == 1 ? &chip : nullptr;
}

void DodController::UnindexEnd(const VirtualChip& chip)
{
    // Call this before `pathEndPosition` changes, or the count of the wrong cell goes down.
    const auto [x, y] = chip.pathEndPosition;
    if (!virtualChipEnds.Contains(x, y))
        return;
    ChipsEnding& ending = virtualChipEnds(x, y);
    --ending.count;
    // When one of two chips leaves, the count is 1 but the grid cannot tell which one stays, so
    // the pointer remains null and lookups search the lists.
    ending.chip = nullptr;
}

VirtualChip* DodController::GetVirtualChipInCopyField(int cx, int cy, int getType)
{
    // 0 asks for a chip that is on board, 1 for one that is not, and 2 for either.
    const auto isOfType = [getType](const VirtualChip& chip) {
        return getType == 2 || getType == (chip.onboard ? 0 : 1);
    };
    if (virtualChipEnds.Contains(cx, cy)) {
        const ChipsEnding& ending = virtualChipEnds(cx, cy);
        // An empty cell or a single known chip is answered from the grid; anything else falls
        // through to the search, including cells outside the grid.
        if (ending.count == 0)
            return nullptr;
        if (ending.chip)
            return isOfType(*ending.chip) ? ending.chip : nullptr;
    }
    // Where several end, the first in the lists counts.
    for (auto& list : VirtualChipsInCopyField)
        for (VirtualChip& chip : list)
            if (chip.pathEndPosition == Position{cx, cy} && isOfType(chip))
                return &chip;
    return nullptr;
}

VirtualChip* DodController::GetOriginalSimulateChip(int cx, int cy)
{
    // Start positions have no index, so this walks the lists and takes the first match.
    for (auto& list : VirtualChipsInCopyField)
        if (const auto found = std::ranges::find(list, Position{cx, cy}, &VirtualChip::pathStartPosition);
            found != list.end())
            return &*found;
    return nullptr;
}

bool DodController::IsSimulateCompleted()
{
    // Done once each cell that exists in the initial level has a virtual chip ending in it; cells
    // that do not exist may stay empty.
    for (int x = 0; x < column(); ++x)
        for (int y = 0; y < row(); ++y)
            if (!GetVirtualChipInCopyField(x, y) &&
                LevelLoadController::intialFieldDataFromLevelXML->GetCell(x, y).exists)
                return false;
    return true;
}

bool DodController::CheckXY(int x, int y) const
{
    return slotExistMap.Get(x, y) || passableSlotMap.Get(x, y);
}

std::string DodController::SlotMapToString() const
{
    std::string text = "SlotMap: \n";
    // Prints the top row first. Cells without a slot are left out, so columns may not line up, and
    // a row with no slots adds no blank line.
    for (int y = row() - 1; y >= 0; --y) {
        for (int x = 0; x < column(); ++x)
            if (FieldAssistant::main->GetSlot(x, y))
                text += slotExistMap(x, y) ? "口|" : "☒|";
        if (!text.ends_with('\n'))
            text += '\n';
    }
    return text;
}

std::string DodController::VirtualChipsInCopyFieldToString() const
{
    std::string text = "VirtualChipsInCopyFieldToString: \n";
    for (const auto& list : VirtualChipsInCopyField)
        for (const VirtualChip& chip : list)
            text += chip.PosToString();
    return text;
}

Routine DodController::UpdateSlotGravity(bool /*autoUpdate*/)
{
    // A call made while an earlier one is still waiting ends at once. The flag stays set until the
    // next frame, so the generators are not run twice in between.
    if (std::exchange(updateSlotGravityFlag, true))
        co_return;
    // A copy, so a generator that changes the board's list while it runs does not disturb this
    // loop.
    const std::vector<Ref<SlotGenerator>> generators = FieldAssistant::main->allSlotGenerators;
    slotGened = static_cast<int>(generators.size());
    for (const Ref<SlotGenerator>& generator : generators) {
        generator->UpdateCalledByDod();
        --slotGened;
    }
    co_await engine::NextFrame();
    // The loop counts down by one per generator, say from 5 to 0, so another value here means that
    // something else changed the counter since it was set.
    if (slotGened != 0)
        Log("lvltpl: slotGened!=0 ---- ={}", slotGened);
    updateSlotGravityFlag = false;
}

} // namespace Match3Engine
