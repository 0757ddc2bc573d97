// What is prepared when a level loads: drop lists, difficulty, bomb rates and mailbox letters.

#include "core/RandFuncs.h"
#include "engine/data/KeyValueStore.h"
#include "game/GameController.h"
#include "match3/elements/blocks/Mailbox.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/LevelLoadController.h"
#include "match3/refill/DodController.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/CollectingTask.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"

namespace Match3Engine {

using engine::Log;

// Runs once the level balance and the player's progress are available, since the steps below read
// both.
void DodController::ResetDDA()
{
    UpdateSlotExistMapNPassableSlotMap();
    InitVirtualChipsInCopyField();
    SetLevelDiff();
    SetBombRate();
    const int level = StorageController::Instance()->Progress().Match3Level;
    const float byReadyMatches = level <= 3 ? 50 : level <= 5 ? 60 : 30;
    // The first weight is for ready matches and the second for manual ones, and they add up to
    // 100: 50/50 up to level 3, 60/40 on levels 4 and 5, 30/70 after that.
    ddaWeight = {byReadyMatches, 100 - byReadyMatches};
}

void DodController::SetLevelDiff()
{
    constexpr int FirstHardDifficulty = 3;
    constexpr int WinsPerStep = 5;
    const auto& balance = LevelLoadController::currLevelBalance;
    LevelDiff = balance ? balance->difficulty.value_or(0) : 0;
    // Streaks shift only levels of difficulty 3 and more, so easier ones keep their configured
    // value.
    if (LevelDiff < FirstHardDifficulty)
        return;
    const ProgressData& progress = StorageController::Instance()->Progress();
    // The first win of a streak does not count, so 6 wins in a row add 1 and 11 add 2, while each
    // loss in a row takes off 1. Difficulty 4 after 11 wins would be 6 and is held at 5, and after
    // two losses it drops to 2.
    const std::int64_t byStreaks = std::max(progress.ChainWin - 1, 0) / WinsPerStep - std::max(progress.ChainLost, 0);
    LevelDiff = static_cast<int>(std::clamp<std::int64_t>(LevelDiff + byStreaks, 1, 5));
}

void DodController::SetBombRate()
{
    // Rates that the balance does not list stay zero, and surplus ones are ignored.
    bombRate = {};
    if (const auto& balance = LevelLoadController::currLevelBalance)
        std::copy_n(balance->bRate.begin(), std::min(balance->bRate.size(), bombRate.size()), bombRate.begin());
    dropBomb = std::ranges::any_of(bombRate, [](float weight) { return weight > 0; });
}

// Deals the letters out in turn: 7 letters over 3 mailboxes raise their levels by 3, 2 and 2. The
// levels are added to, not set, so a second call would deal the letters again.
void DodController::SetMailboxLevel()
{
    const auto& mailboxes = FieldAssistant::GetCachedItems<Mailbox>();
    for (const auto& task : collectLogic->TaskList)
        if (task->TargetId() == ChipType::Mailbox && !mailboxes.empty())
            for (int letter = 0; letter < task->Need(); ++letter)
                ++mailboxes[letter % mailboxes.size()]->level;
}

void DodController::InitRoundPhaseDropList()
{
    Log("dod:: InitRoundPhaseDropList()");
    DroplistManager();
}

void DodController::DroplistManager()
{
    Log("dod::clear DroplistManager ...");
    Log("dod:: NPPModel 动态");
    DroplistSwitcher(DodType::NPPModel, LevelLoadController::loadedLevelNum, ColorCount);
}

void DodController::DroplistSwitcher(DodType dodType, int level, int count)
{
    if (dodType == dodTypeLoaded && level == levelLoaded)
        Log("dod:: DroplistSwitcher   重复加载？");
    levelLoaded = level;
    dodTypeLoaded = dodType;
    // The old lists go first, so a type handled by neither branch leaves none. A repeated load is
    // only logged and still rebuilds them.
    currentDropLists.clear();
    if (dodType == DodType::DefaultFromdrbXML) {
        currentDropLists = getDropListFromdrbXML(count);
    } else if (dodType == DodType::NPPModel) {
        currentDropLists = getNPPDodDropList();
        Log("dod:: countT = {}", currentDropLists.size());
    }
}

DodController::DropLists DodController::getNPPDodDropList()
{
    Log("dod:: getNPPDodDropList  NPP模式启用 ");
    // The order matters: the rates fill the weights below, and InitCDRNone works from the colours
    // that InitNPPCDR has just gathered.
    CalculateHigerLowerRate(HigherRateNum, LowerRateNum);
    InitNPPCDR();
    InitCDRNone();

    // Indexed by colour id, with zero left for colours that do not drop.
    std::vector<float> first(ColorCount);
    for (const int color : CDRHigher)
        first[color] = HigherRateNum;
    for (const int color : CDRLower)
        first[color] = LowerRateNum;
    Log("dod::list 1005.01 check ...DUMP drop_lists[0]._drops = {0} ", RandFuncs::Dump(first));
    DropLists lists{{0, first}};

    // Each step hands the weights on by one colour, so that the favoured colours keep changing.
    std::vector<float> weights = first;
    // Only dropping colours take part in the rotation. With weights 150, 0, 25, 150 the list
    // shrinks to 150, 25, 150, turns into 25, 150, 150, and becomes 25, 0, 150, 150 once the zero
    // is back.
    std::erase(weights, 0.f);
    for (int key = 1; key < DropListCount; ++key) {
        if (!weights.empty())
            std::ranges::rotate(weights, weights.begin() + 1);
        std::vector<float>& list = lists[key] = weights;
        // CDRNone is in ascending order, so by the time a zero goes in, all lower colours are in
        // place and its index is right.
        for (const int color : CDRNone)
            list.insert(list.begin() + color, 0);
        Log("dod::list dump _ndrops with 0 drops = {}", RandFuncs::Dump(list));
    }
    return lists;
}

void DodController::CalculateHigerLowerRate(float& _HigherRateNum, float& _LowerRateNum)
{
    const float compensation = GameController::Instance()->GetBoosterCompensation();
    Log("dod::  CurrentP GetBoosterCompensation() P= {}", compensation);
    currentP = std::max(compensation, 0.f);
    Log("dod::  CurrentP 写入到本地磁盘 P= {}", currentP);
    engine::KeyValueStore::SetFloat("currentP", currentP);
    engine::KeyValueStore::Save();

    // The share runs from 0 to 1 for a positive P2. No compensation gives 100 and 100, half of P2
    // gives 125 and 62.5, and P2 or more gives 150 and 25. The lower rate thus stays above zero,
    // and erasing zeros in getNPPDodDropList cannot remove a dropping colour.
    const float share = std::min(currentP, P2) / P2;
    _HigherRateNum = share * 50 + 100;
    _LowerRateNum = share * -75 + 100;
    Log("dod:: currentP = {2}, levelP = {3}, higherRate = {0}, lowerRate = {1} ", _HigherRateNum, _LowerRateNum,
        currentP, levelP);
}

void DodController::InitNPPCDR()
{
    ColorOfChipsToDrop.clear();
    for (const auto& item : LevelLoadController::LevelDefaultChipSetList)
        if (IsSimpleColor(item.colorid))
            ColorOfChipsToDrop.push_back(item.colorid);
    if (ColorOfChipsToDrop.size() <= 2)
        Log("dod:: 参加掉落的棋子数量小于3，疑似关卡配置出错 ");
    CDRHigher.clear();
    CDRLower.clear();
    // Favoured and disfavoured colours alternate by their place in the level's chip set, not by
    // id. With an odd number the favoured side has one more.
    for (size_t i = 0; i < ColorOfChipsToDrop.size(); ++i)
        (i % 2 == 0 ? CDRHigher : CDRLower).push_back(ColorOfChipsToDrop[i]);
}

void DodController::InitCDRNone()
{
    CDRNone.clear();
    for (int color = 0; color < ColorCount; ++color)
        if (std::ranges::count(ColorOfChipsToDrop, color) == 0)
            CDRNone.push_back(color);
}

DodController::DropLists DodController::getDropListFromdrbXML(int /*count*/) const
{
    const auto& table = LevelLoadController::DropRateListFromXML;
    if (table.empty())
        Log("dod::  LevelLoadController.DropRateListFromXML == null ");
    DropLists lists;
    // The keys must run from 0 without gaps, and each list keeps the order of its table row.
    for (int key = 0; key < std::ssize(table); ++key) {
        std::vector<float>& list = lists[key];
        for (const auto& item : table.at(key)) {
            Log("dod:: 1005.01 check ... color = {0}, weight = {1}", item.num, item.weight);
            list.push_back(static_cast<float>(item.weight));
        }
        Log("dod:: 1005.01 check ...DUMP drop_lists[{0}]._drops = {1} ", key, RandFuncs::Dump(list));
    }
    return lists;
}

} // namespace Match3Engine
