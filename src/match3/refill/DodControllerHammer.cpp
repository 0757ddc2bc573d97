// With one goal item missing: finding the cell where a blow of the spoon would win, and pointing at it.

#include "engine/data/Random.h"
#include "game/GameController.h"
#include "match3/blockers/treasure/TreasureMap.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/covers/EmoteAbility.h"
#include "match3/elements/drops/Lamp.h"
#include "match3/elements/layers/Grass.h"
#include "match3/input/boosters/BoosterButton.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/DodController.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/CollectingTask.h"

namespace Match3Engine {
namespace {

using engine::Log;

bool HoldsPlainChip(const Slot& slot)
{
    return slot.GetChip() && slot.GetChip()->powerup == Chip::PowerupType::None;
}

// A single possible swap or bomb move of the colour is enough. Moves without a solution are
// skipped before their id is read.
bool CanMatchColor(int id)
{
    const auto makesColor = [id](const SessionAssistant::Move& move) {
        return move.solution && move.solution->id == id;
    };
    return std::ranges::any_of(SessionAssistant::main->FindMoves(), makesColor) ||
           std::ranges::any_of(SessionAssistant::main->FindBombMoves(), makesColor);
}

} // namespace

void DodController::OnTaskUpdate(Ref<CollectLevelLogic> logic)
{
    collectLogic = logic;
    // Recounted from zero over the whole list, because OnMovesUpdate reuses the number later.
    // Tasks at 10 of 10 and 4 of 5 leave 1, which starts the search.
    _taskItemLeft = 0;
    for (const auto& task : logic->TaskList)
        _taskItemLeft += task->Need() - task->Collected();
    if (_taskItemLeft == 1)
        HammerToWinCheck();
    if (_taskItemLeft == 0) {
        HUDController::StopBoosterAnimation();
        // Null names no cell to keep, so the marks are cleared without sparing a next target.
        ClearHammerEmoteOnField(nullptr);
    }
}

// Moves change the board but not the goal count, so the search is repeated with the count from the
// last OnTaskUpdate.
void DodController::OnMovesUpdate()
{
    if (_taskItemLeft == 1)
        HammerToWinCheck();
}

void DodController::OnMatch3BoosterUsed()
{
    Log("dod:: on hammer used");
    OnMovesUpdate();
}

void DodController::HammerToWinCheck()
{
    // The finders only append to these two lists, so candidates from an earlier board have to go
    // first.
    keySlotList.clear();
    keyChipList.clear();
    if (!collectLogic)
        return Log("he:: collectLogic == null");
    for (const auto& task : collectLogic->TaskList) {
        const int id = task->TargetId();
        // A coin task ends the whole search, including the tasks listed after it.
        if (id == ChipType::Coin)
            break;
        if (task->Collected() >= task->Need())
            continue;
        if (id >= ChipType::ChipRed && id <= ChipType::ChipPurple)
            FindKeyChipForSimpleChip(id);
        // This one finishes later: the routine waits and calls TriggerHammerNow itself, after this
        // loop has gone on.
        if (id == ChipType::Pebble || id == ChipType::PebbleLikeJar)
            StartRoutine(FindKeyChipForPebbles(id));
        // The treasure map and the lamp are recognised by what lies on the board and not by the
        // task's id.
        if (FieldAssistant::HasCachedItems<TreasureMap>())
            FindKeySlotForTreasureMapCollect();
        if (FieldAssistant::HasCachedItems<Lamp>())
            FindKeySlotForLampCollect();
        if (id == ChipType::Grass && FieldAssistant::HasCachedItems<Grass>())
            FindKeySlotForGrassCollect();
    }
}

// Chips are collected only when no move on the board can match the colour; a player who can finish
// with a swap gets no chip pointed out. Chips under a block are left out.
void DodController::FindKeyChipForSimpleChip(int id)
{
    if (!CanMatchColor(id))
        for (const Ref<Chip>& chip : FieldAssistant::main->allChips)
            if (chip->chipType == Chip::GEM_CHIP_TYPE && chip->id == id && chip->GetSlot() &&
                chip->GetSlot()->GetBlocksOnSlot() == 0)
                keyChipList.push_back(chip);
    TriggerHammerNow();
}

Routine DodController::FindKeyChipForPebbles(int id)
{
    // Taken before the waits and tested after them, so that the routine stops without touching the
    // lists if the ticket no longer holds.
    const BoardTicket board;
    Log("he: FindKeySlotForPebbles");
    Log("he: FindKeySlotForPebbles 等待前");
    co_await engine::Seconds(1);
    co_await engine::Until([] { return SessionAssistant::main->CanIWait(); });
    if (!board)
        co_return;
    Log("he: FindKeySlotForPebbles 等待后");
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips) {
        if (chip->id != id || !chip->GetSlot())
            continue;
        if (chip->GetSlot()->GetBlocksOnSlot() != 0)
            Log("he:: pebble keyChip 上面的障碍物 >= 1 层");
        else
            keyChipList.push_back(chip);
    }
    TriggerHammerNow();
}

// Points at a cell only if there is one map and one grassy cell left within its bounds, which are
// inclusive: a map from (2,4) to (3,5) covers four cells. With two or more grassy cells one blow
// would not be enough, so nothing is added.
void DodController::FindKeySlotForTreasureMapCollect()
{
    const auto maps = FieldAssistant::GetCachedItems<TreasureMap>();
    std::vector<Ref<Slot>> grassy;
    if (maps.size() == 1) {
        Log("he:: 只差一个目标获胜 TreasureMap ");
        for (int x = maps[0]->startX; x <= maps[0]->endX; ++x)
            for (int y = maps[0]->startY; y <= maps[0]->endY; ++y)
                if (FieldAssistant::main->GetGrass(x, y))
                    grassy.push_back(FieldAssistant::main->GetSlot(x, y));
    }
    if (grassy.size() == 1) {
        // A cell without a chip, or with a powerup in it, ends the search here without triggering
        // anything.
        if (!HoldsPlainChip(*grassy[0]))
            return;
        if (grassy[0]->GetBlocksOnSlot() == 1)
            keySlotList.push_back(grassy[0]);
        else
            Log("he:: keyslots 上面的障碍物超过1层");
    }
    TriggerHammerNow();
}

// The lamp itself is not the target. The blow goes to the chip in the cell below it, which must be
// a collector, so that the lamp can drop in once that chip is gone. With more than one lamp on the
// board no cell is added.
void DodController::FindKeySlotForLampCollect()
{
    const auto lamps = FieldAssistant::GetCachedItems<Lamp>();
    if (lamps.size() != 1)
        return TriggerHammerNow();
    Log("he:: 只差一个目标获胜");
    const Ref<Chip> lamp = lamps[0]->GetChip();
    if (!lamp || !lamp->parentSlot)
        return TriggerHammerNow();
    if (!lamp->GetSlot())
        return Log("he:: 自己所在格子异常");

    const Ref<Slot> below = lamp->GetSlot()->bottomSlot;
    if (!below) {
        Log("he:: 下方slot 不存在");
    } else if (!HoldsPlainChip(*below)) {
        return Log("he:: 下方格子 Chip 异常 或 下方是 Boosters");
    } else if (below->GetBlocksOnSlot() > 0) {
        // Looks at the blocks only after HoldsPlainChip has made sure that there is a chip, on
        // which the next test calls LockDestroy.
        return Log("he:: 下方格子 slot被锁住 或 Chip 被Ability等锁住");
    } else if (below->GetChip()->LockDestroy() || !below->GetCollector()) {
        Log("he:: 下方棋子被禁止摧毁或者下方不是collector");
    } else {
        Log("he:: bottomSlot");
        keySlotList.push_back(below);
    }
    TriggerHammerNow();
}

void DodController::FindKeySlotForGrassCollect()
{
    const Field& field = *FieldAssistant::main->field;
    for (int x = 0; x < field.width; ++x) {
        for (int y = 0; y < field.height; ++y) {
            const Ref<Slot> slot = FieldAssistant::main->GetSlot(x, y);
            // Only grass with a count of exactly 1 qualifies, as a cell with 2 would still have
            // grass after a single blow.
            if (field.grasses(x, y) != 1 || !slot)
                continue;
            if (!slot->GetChip())
                Log("he:: grass 所在格子 的 Chip 异常");
            else if (slot->GetBlocksExceptGrassOnSlot() != 0)
                Log("he:: grass keyslots 上面的障碍物超过1层");
            else
                keySlotList.push_back(slot);
        }
    }
    TriggerHammerNow();
}

// The finders end here. Cells go before chips, and among several candidates one is picked at
// random. Nothing is shown while the spoon is locked, when no moves are left or when the level is
// complete.
void DodController::TriggerHammerNow()
{
    if (GameController::Instance()->IsBoosterLocked(BoosterType::WoodenSpoon))
        return Log("he:: 镐子尚未启用");
    if (SessionAssistant::MovesCount() == 0 || SessionAssistant::logic->IsComplete())
        return;
    // Chips may have vanished or lost their cell since they were collected, and the code below
    // reads their position.
    std::erase_if(keyChipList, [](const Ref<Chip>& chip) { return !chip || !chip->GetSlot(); });
    if (!keySlotList.empty()) {
        const Ref<Slot> slot = engine::Random::Pick(keySlotList);
        Log("he:: keySlotList 触发emote ({0},{1})", slot->x, slot->y);
        TriggerHammerEmoteOnSlot(slot);
    } else if (!keyChipList.empty()) {
        const Ref<Chip> chip = engine::Random::Pick(keyChipList);
        Log("he:: keyChipList 触发emote ({0},{1})", chip->X(), chip->Y());
        StartRoutine(TriggerHammerEmoteOnChip(chip));
    }
}

// The parameter is a Ref by value, so the coroutine keeps its own copy across the wait. The wait
// ends when the chip is at rest in a playing session, or is gone.
Routine DodController::TriggerHammerEmoteOnChip(Ref<Chip> chip)
{
    SessionAssistant::main->showHint = false;
    co_await engine::Until(
        [chip] { return !chip || (!chip->move && !chip->pathing && SessionAssistant::IsPlaying()); });
    // Tested again because the wait also ends when the chip has disappeared.
    if (chip && chip->GetSlot())
        TriggerHammerEmoteOnSlot(chip->GetSlot());
}

void DodController::TriggerHammerEmoteOnSlot(Ref<Slot> slot)
{
    SessionAssistant::main->showHint = false;
    // The call removes marks on other cells and reports whether this one is marked already, so
    // repeated checks do not stack a second mark on it.
    if (!ClearHammerEmoteOnField(slot))
        FieldAssistant::main->GetNewEmote(slot);
    if (const auto& buttons = HUDController::Instance()->boosterButtons; !buttons.empty())
        buttons.front()->PlayUseToWinAnimation(true);
    // Keeps the highest number of moves left at which a target was shown. With a limit of 30 and a
    // first showing at 12 left, the count is 18, and a later showing at 9 left changes neither
    // value.
    MovesLeftMax = std::max(MovesLeftMax, SessionAssistant::MovesCount());
    HammerToWinMovesCount = MovesLimits - MovesLeftMax;
}

// Clears the marks from the board except the one on `slot`, and returns true if that cell was
// marked. Without cached marks it returns false at once, which makes the caller create one.
bool DodController::ClearHammerEmoteOnField(Ref<Slot> slot)
{
    if (!FieldAssistant::HasCachedItems<EmoteAbility>())
        return false;
    bool alreadyThere = false;
    const Field& field = *FieldAssistant::main->field;
    for (int x = 0; x < field.width; ++x) {
        for (int y = 0; y < field.height; ++y) {
            if (field.emotes(x, y) != 1)
                continue;
            const Ref<Slot> marked = FieldAssistant::main->GetSlot(x, y);
            if (marked == slot) {
                Log("he:: 同一个emote 不处理。 ({0},{1})", x, y);
                alreadyThere = true;
            } else if (const Ref<EmoteAbility> emote = marked->GetAbility<EmoteAbility>()) {
                Log("he:: emotes[i, j] 找到棋盘上所有的emote 并销毁。 ({0},{1})", x, y);
                emote->Attack();
            }
        }
    }
    return alreadyThere;
}

} // namespace Match3Engine
