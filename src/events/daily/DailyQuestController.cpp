/*
 * Runs one quest for the weekdays and another for the weekend, counting what the player matches or
 * creates towards the steps of a ladder. CheckDailyQuestReset compares the period's ending time
 * with the stored one and, on a change, clears the totals and picks a new quest. During play the
 * TryUpdate methods raise running totals. UpdateCollectedBeforeLevel copies those totals ahead of
 * a level, and GetQuestCollectedLastLevel later adds the difference to the current step.
 * TryOpenDailyQuestGiftBox then pays the step, and AdvancePaidStep moves to the next one.
 */
#include "events/daily/DailyQuestController.h"

#include "content/AssetBundlesLoader.h"
#include "core/DateTimeUtils.h"
#include "engine/base/Log.h"
#include "engine/data/Clock.h"
#include "engine/reflect/Describe.h"
#include "events/daily/DailyBonusController.h"
#include "events/daily/DailyQuestSettings.h"
#include "events/daily/UIDailyBonusGiftBox.h"
#include "events/daily/UIDailyQuestPopup.h"
#include "events/daily/UIDailyQuestSliderPanel.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsInBoxPack.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "player/save/SaveUserData.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>
#include <limits>

using namespace engine;
using Match3Engine::BombType;
using Match3Engine::ChipType;
using Match3Engine::Constants::SimpleChipColor;

ENGINE_TYPE(DailyQuestController, Component);

namespace {

int MaxLevel()
{
    return GameController::GetProgress().MaxMatch3Level;
}

int OpenLevel()
{
    // Without settings the opening level is the largest int, which in practice keeps the quests
    // closed instead of opening them for everyone.
    if (!GameController::HasInstance() || !GameController::Instance()->GameSettings())
        return std::numeric_limits<int>::max();
    return GameController::Instance()->GameSettings()->DailyQuestOpenMatch3Level;
}

template <class Entry>
int Gain(const std::vector<Entry>& totals, const std::vector<Entry>& copies, int index)
{
    // Both lists are checked, since the copies stay empty until UpdateCollectedBeforeLevel has
    // run. An index missing from either counts as no gain.
    if (index < 0 || index >= static_cast<int>(totals.size()) || index >= static_cast<int>(copies.size()))
        return 0;
    return totals[index].amount - copies[index].amount;
}

int GainOfKind(const std::vector<DailyQuestData::BombCreated>& totals,
               const std::vector<DailyQuestData::BombCreated>& copies, SimpleChipColor color)
{
    if (color != SimpleChipColor::AnyColor)
        return Gain(totals, copies, static_cast<int>(color));
    // Adds up the first five entries. This includes entry 0, where TryUpdateBombCreate puts the
    // bombs it counts, so a quest for any colour sees them.
    int sum = 0;
    for (int i = 0; i <= 4; ++i)
        sum += Gain(totals, copies, i);
    return sum;
}

} // namespace

void DailyQuestController::Init()
{
    MonoSingleton::Init();
}

void DailyQuestController::OnCreate()
{
    MonoSingleton::OnCreate();
    // Reaching the opening level is enough here: with an opening level of 20, a highest level of
    // 20 opens the quests.
    if (StorageController::HasInstance() && MaxLevel() >= OpenLevel()) {
        isDailyQuestOpen = true;
        Log("dq:: DailyQuestOpenMatch3Level 启用功能");
    }
    settings = AssetBundlesLoader::GetDailyQuestPresetSettingsAsset("", "DailyQuestPresetSettings");
}

void DailyQuestController::OnStart()
{
    if (isDailyQuestOpen && CheckDailyQuestReset())
        Log("监测到玩家今日首次刷新任务");
}

DailyQuestData* DailyQuestController::Section()
{
    // The pointer leads into the live save data, so writes through it change the save's record
    // directly. It is null without a storage controller, and callers check for that.
    return StorageController::HasInstance() ? &StorageController::Instance()->Data().dailyQuestData : nullptr;
}

int DailyQuestController::StepCount() const
{
    const auto& ladder = CurrentQuestData.dailyQuestStepsConfigureList;
    return ladder ? ladder->StepCount() : 0;
}

bool DailyQuestController::RefreshDailyQuestOpenStatus()
{
    Log("RefreshDailyQuestOpenStatus ");
    // True only on the call that opens the feature. Later calls return false although it is open,
    // so the result signals the change and not the state.
    if (isDailyQuestOpen || MaxLevel() < OpenLevel())
        return false;
    isDailyQuestOpen = true;
    return true;
}

int DailyQuestController::GetCurrentDailyQuestEndingTime() const
{
    // Hours from the coming midnight to Saturday 00:00 on weekdays, to Monday 00:00 at the weekend; Sunday first.
    static constexpr int HoursAdded[] = {0, 96, 72, 48, 24, 0, 24};
    const int endOfToday = DateTimeUtils::GetCurrentLocalDate24HourTimeUtc();
    // All days of one period give the same moment. On Tuesday the coming midnight is Wednesday
    // 00:00, and 72 hours more make Saturday 00:00; on Friday the coming midnight is already that
    // moment. On Saturday, 24 hours after Sunday 00:00 give Monday 00:00.
    return endOfToday + HoursAdded[Clock::LocalNow().DayOfWeek()] * 3600;
}

bool DailyQuestController::CheckDailyQuestReset()
{
    CurrentDailyQuestEndingTime = GetCurrentDailyQuestEndingTime();
    Log("dq::LastDailyQuestEndingTime = {0}, CurrentDailyQuestEndingTime = {1}", LastDailyQuestEndingTime,
        CurrentDailyQuestEndingTime);
    // The ending time serves as the identity of the period. An equal value means that this
    // period's quest was already set up, so progress survives any number of checks on the days
    // between.
    if (CurrentDailyQuestEndingTime == LastDailyQuestEndingTime)
        return false;
    LastDailyQuestEndingTime = CurrentDailyQuestEndingTime;
    Log("dq::符合重置任务条件");
    ResetDailyQuests();
    return true;
}

void DailyQuestController::ResetDailyQuests()
{
    Log("dq::ResetDailyQuests");
    RemoveDefaultTag = false;
    collectedBeforeLevel = 0;
    collectedLastLevel = 0;
    gainToShow = 0;
    LastWeekdayQuestIndex += 1;
    // The save's step has to be cleared before InitQuestThisRound, because GetQuestFromConfigure
    // reads the step from there and would otherwise carry the old progress into the new quest.
    if (DailyQuestData* section = Section()) {
        section->QuestToday.currentStepIndex = 0;
        section->QuestToday.currentStepCollected = 0;
    }
    // The record in memory follows the save's, so that a pick without a save starts at the bottom too.
    CurrentQuestData.currentStepIndex = 0;
    CurrentQuestData.currentStepCollected = 0;
    MatchSimpleChip.clear();
    CreateBombStripped.clear();
    CreateBombFish.clear();
    CreateBombSquare.clear();
    // Entries are added in order, so the position in a list equals the chip type or colour. Gain
    // and TryUpdateMatchSimpleChip index the lists directly and depend on this.
    for (int i = 0; i < ColorCount; ++i) {
        MatchSimpleChip.push_back({.chipType = i, .amount = 0});
        for (auto* list : {&CreateBombStripped, &CreateBombFish, &CreateBombSquare})
            list->push_back({.chipColor = static_cast<SimpleChipColor>(i), .amount = 0});
    }
    CreateBombRainbow = 0;
    InitQuestThisRound();
}

DailyQuestController::CurrentQuestConfigure DailyQuestController::GetQuestFromConfigure()
{
    const int weekday = Clock::LocalNow().DayOfWeek();
    Log("GetQuestFromConfigure  day= {}", weekday);
    const int entry =
        weekday == 0 || weekday == 6 ? DailyQuestPresetSettings::WeekendEntry : DailyQuestPresetSettings::WeekdayEntry;
    if (UIMainController::HasInstance()) {
        if (const auto outOfMoves = UIMainController::Instance()->GetWindow<UIOutOfMovesWindow>("OutOfMoves"))
            outOfMoves->SetDescribe(entry);
        if (const auto popup = Popup())
            popup->SetDailyQuestTitle(entry);
    }

    CurrentQuestConfigure record;
    // The step and its progress come from the save when there is one, so picking the quest again
    // within a period continues where the player was. The goal and rewards below are looked up
    // afresh from that step.
    if (const DailyQuestData* section = Section()) {
        record.currentStepIndex = section->QuestToday.currentStepIndex;
        record.currentStepCollected = section->QuestToday.currentStepCollected;
    } else {
        record.currentStepIndex = CurrentQuestData.currentStepIndex;
        record.currentStepCollected = CurrentQuestData.currentStepCollected;
    }
    const Asset<DailyQuestSettings> preset = settings ? settings->Entry(entry) : nullptr;
    if (!preset || !preset->dailyQuestStepsConfigure || preset->dailyQuestStepsConfigure->StepCount() == 0) {
        LogError("dq:: the quest list has no usable entry {}", entry);
        // Without a usable preset the current record is returned as it is, so the caller's
        // assignment changes nothing.
        return CurrentQuestData;
    }
    record.IndexDiff = entry;
    record.questIndex = preset->index;
    record.isInitialized = true;
    record.isComplete = false;
    record.Action = preset->QuestAction;
    record.ChipType = preset->QuestTargetChipType;
    record.ChipColor = preset->QuestTargetChipColor;
    record.dailyQuestStepsConfigureList = preset->dailyQuestStepsConfigure;
    record.currentStepisComplete = false;
    const auto& ladder = *preset->dailyQuestStepsConfigure;
    record.currentStepGoal = ladder.GetCurrentStepQuestGoal(record.currentStepIndex);
    record.currentStepRewardBoxSize = ladder.GetCurrentStepQuestAwardsGiftBox(record.currentStepIndex);
    record.currentStepRewardsList = ladder.GetCurrentStepQuestAwards(record.currentStepIndex);
    Log("dq::GetQuestFromConfigure dailyQuest index ={} questtype = {}", preset->index, EnumName(preset->QuestAction));
    return record;
}

void DailyQuestController::InitQuestThisRound()
{
    // The record is replaced before the panel is told to set its data, so the panel does not draw
    // from the previous quest.
    CurrentQuestData = GetQuestFromConfigure();
    if (GameController::HasInstance()) {
        const Ref<UIGameWindow> screen = GameController::Instance()->GameUI;
        if (screen && screen->DailyQuestPanel)
            screen->DailyQuestPanel->SetData();
    }
}

void DailyQuestController::RefreshCurrentSteps()
{
    // Uses the entry stored when the quest was picked, not today's weekday, so a quest keeps its
    // own ladder even if the period has changed since. Without a preset the record stays
    // untouched, which AdvancePaidStep relies on to tell that no step was taken.
    const Asset<DailyQuestSettings> preset = settings ? settings->Entry(CurrentQuestData.IndexDiff) : nullptr;
    if (!preset || !preset->dailyQuestStepsConfigure)
        return;
    const auto& ladder = *preset->dailyQuestStepsConfigure;
    CurrentQuestData.currentStepCollected = 0;
    CurrentQuestData.currentStepIndex += 1;
    CurrentQuestData.currentStepGoal = ladder.GetCurrentStepQuestGoal(CurrentQuestData.currentStepIndex);
    CurrentQuestData.currentStepRewardBoxSize =
        ladder.GetCurrentStepQuestAwardsGiftBox(CurrentQuestData.currentStepIndex);
    CurrentQuestData.currentStepRewardsList = ladder.GetCurrentStepQuestAwards(CurrentQuestData.currentStepIndex);
}

void DailyQuestController::AdvancePaidStep()
{
    const int index = CurrentQuestData.currentStepIndex;
    // The surplus must be worked out first, because RefreshCurrentSteps zeroes the collected
    // amount and replaces the goal. With 25 collected for a goal of 20, the next step starts at 5.
    const int rest = std::max(0, CurrentQuestData.currentStepCollected - CurrentQuestData.currentStepGoal);
    RefreshCurrentSteps();
    // An unchanged index means the step did not advance, and the collected amount is then left
    // whole rather than cut down to the surplus.
    if (CurrentQuestData.currentStepIndex != index)
        CurrentQuestData.currentStepCollected = rest;
}

// Has to run before a level's first match or bomb: the gain is the totals minus these copies, so
// anything counted earlier is left out. It also clears the results of the previous level. A
// finished or unset quest takes no copies.
void DailyQuestController::UpdateCollectedBeforeLevel()
{
    if (!CurrentQuestData.isInitialized || CurrentQuestData.isComplete)
        return;
    collectedBeforeLevel = CurrentQuestData.currentStepCollected;
    collectedLastLevel = 0;
    gainToShow = 0;
    TempMatchSimpleChip = MatchSimpleChip;
    TempCreateBombStripped = CreateBombStripped;
    TempCreateBombFish = CreateBombFish;
    TempCreateBombSquare = CreateBombSquare;
    TempCreateBombRainbow = CreateBombRainbow;
}

int DailyQuestController::GetQuestCollectedLastLevel()
{
    Log("dq::UpdateQuestCollectedAfterLevel");
    const CurrentQuestConfigure& quest = CurrentQuestData;
    if (!quest.isInitialized || quest.isComplete) {
        Log("UpdateQuestCollectedAfterLevel");
        return 0;
    }
    if (TempMatchSimpleChip.empty()) {
        LogError("TempMatchSimpleChip 尚未初始化");
        return 0;
    }
    // This is a reading of the difference, already doubled if the double bonus is running. Nothing
    // is booked until the branch below.
    const int gain = GainSinceLevelStart();
    Log("本关收集： {} 本关之前总共收集： {}", gain, quest.currentStepCollected);
    // Suppose the total went from 40 to 52. The first call adds 12 to the step and moves the
    // copies to 52. A second call finds a gain of 0, adds nothing and still returns 12 from
    // `collectedLastLevel`, so asking repeatedly does not count the level twice.
    if (gain > 0 && quest.currentStepIndex <= StepCount()) {
        CurrentQuestData.currentStepCollected += gain;
        gainToShow += gain;
        collectedLastLevel += gain;
        // Counted now: the copies follow the totals so that a later call counts only what comes after.
        TempMatchSimpleChip = MatchSimpleChip;
        TempCreateBombStripped = CreateBombStripped;
        TempCreateBombFish = CreateBombFish;
        TempCreateBombSquare = CreateBombSquare;
        TempCreateBombRainbow = CreateBombRainbow;
    } else if (collectedLastLevel == 0) {
        // Reached when nothing was gained or the step index lies past the ladder. In the second
        // case the gain is reported but not added to the step.
        collectedLastLevel = gain;
    }
    return collectedLastLevel;
}

int DailyQuestController::GetQuestCollectedSoFar() const
{
    const CurrentQuestConfigure& quest = CurrentQuestData;
    if (!quest.isInitialized || quest.isComplete || TempMatchSimpleChip.empty())
        return 0;
    // A preview that leaves the record alone. Once GetQuestCollectedLastLevel has booked a gain,
    // the copies have caught up and this starts again from 0.
    return GainSinceLevelStart();
}

int DailyQuestController::GainSinceLevelStart() const
{
    const CurrentQuestConfigure& quest = CurrentQuestData;
    int gain = 0;
    if (quest.Action == QuestAction::Match) {
        // A match quest uses its chip type as the position in the totals, while a create quest
        // uses it to choose the list of bombs and then the colour to choose the entry.
        gain = Gain(MatchSimpleChip, TempMatchSimpleChip, quest.ChipType);
    } else {
        switch (quest.ChipType) {
        case ChipType::Bomb_H:
        case ChipType::Bomb_V: gain = GainOfKind(CreateBombStripped, TempCreateBombStripped, quest.ChipColor); break;
        case ChipType::Bomb_Square: gain = GainOfKind(CreateBombSquare, TempCreateBombSquare, quest.ChipColor); break;
        case ChipType::Bomb_FishFly: gain = GainOfKind(CreateBombFish, TempCreateBombFish, quest.ChipColor); break;
        case ChipType::Bomb_Rainbow: gain = CreateBombRainbow - TempCreateBombRainbow; break;
        default: break;
        }
    }
    // The bonus is looked up at the time of the call and applies to the whole difference: 6 chips
    // count as 12 while it runs. The totals themselves are never doubled.
    if (GameController::HasInstance() && GameController::Instance()->IsInfiniteDoubleChip())
        gain *= 2;
    return gain;
}

bool DailyQuestController::IsQuestMatchSimpleChipEnabled(int chipColor) const
{
    const CurrentQuestConfigure& quest = CurrentQuestData;
    return quest.isInitialized && !quest.isComplete && quest.Action == QuestAction::Match &&
           chipColor == static_cast<int>(quest.ChipColor);
}

void DailyQuestController::TryUpdateMatchSimpleChip(int key, int add)
{
    // Chips are counted for every colour while the feature is open, whichever quest is running.
    // Before the first reset the list is empty, so all keys are turned away here.
    if (!isDailyQuestOpen || key < 0 || key >= static_cast<int>(MatchSimpleChip.size()))
        return;
    MatchSimpleChip[key] = {.chipType = key, .amount = MatchSimpleChip[key].amount + add};
}

bool DailyQuestController::isQuestCreateBombEnabled(SimpleChipColor, BombType chipType) const
{
    const CurrentQuestConfigure& quest = CurrentQuestData;
    if (!quest.isInitialized || quest.isComplete)
        return false;
    switch (quest.ChipType) {
    // A quest for Bomb_H accepts both directions, matching the single striped list that both
    // share. The colour argument has no influence on the answer.
    case ChipType::Bomb_H: return chipType == BombType::Bomb_H || chipType == BombType::Bomb_V;
    case ChipType::Bomb_FishFly: return chipType == BombType::Bomb_FishFly;
    case ChipType::Bomb_Square: return chipType == BombType::Bomb_Square;
    case ChipType::Bomb_Rainbow: return chipType == BombType::Bomb_Rainbow;
    default: return false;
    }
}

void DailyQuestController::TryUpdateBombCreate(BombType bombType, int, int add)
{
    if (!isDailyQuestOpen || !isQuestCreateBombEnabled(SimpleChipColor::AnyColor, bombType))
        return;
    // Every bomb of the wanted kind lands in the first entry, whatever its colour.
    const auto addTo = [add](std::vector<BombCreated>& list) {
        // The list is empty until ResetDailyQuests has filled it, and front() on an empty vector
        // would be undefined behaviour.
        if (!list.empty())
            list.front().amount += add;
    };
    switch (bombType) {
    case BombType::Bomb_Rainbow: CreateBombRainbow += add; break;
    case BombType::Bomb_H:
    case BombType::Bomb_V: addTo(CreateBombStripped); break;
    case BombType::Bomb_FishFly: addTo(CreateBombFish); break;
    case BombType::Bomb_Square: addTo(CreateBombSquare); break;
    default: break;
    }
}

void DailyQuestController::TryUpdateMixBomb(Match3Engine::Constants::MixBombType, int)
{
    // Combinations are reported, and no quest counts them.
}

int DailyQuestController::GetCurrentDailyQuestChipType() const
{
    return CurrentQuestData.Action == QuestAction::Create ? CurrentQuestData.ChipType : ChipType::None;
}

void DailyQuestController::OnOpenDailyQuestGiftBox()
{
    GameController::ShowNextStep = false;
    const auto giftBox = UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
    Log("dq:: 日常任务宝箱 ...index {}", static_cast<int>(CurrentQuestData.currentStepRewardBoxSize));
    if (!giftBox || !DailyBonusController::HasInstance())
        return;
    // The step's rewards are wrapped in a temporary pack as its single gift list. When that list
    // is not empty, InitBoxGiftList hands it back unchanged instead of drawing by weight.
    const auto pack = std::make_shared<GiftsInBoxPack>();
    if (const auto& ladder = CurrentQuestData.dailyQuestStepsConfigureList)
        pack->singleGiftNodeList = ladder->GetCurrentStepQuestAwards(CurrentQuestData.currentStepIndex);
    pack->giftBoxSize = CurrentQuestData.currentStepRewardBoxSize;
    const UIDailyBonusGiftBox::GiftBoxConfigure configuration{
        .Day = 0, .GiftsPack = pack, .boxTitle = UIDailyBonusGiftBox::GiftBoxTitle::DailyQuest};
    // Takes a copy, because the returned list is only a reference that the next InitBoxGiftList
    // call may rebuild; the copy is then moved into the popup.
    std::vector<UIOpenGiftBoxPopup::Gift> gifts = DailyBonusController::Instance()->InitBoxGiftList(configuration);
    giftBox->SetData(configuration, std::move(gifts), [] { Log("ShowGiftBoxPopup cal back..."); }, true, false);
    giftBox->OpenWindow();
}

bool DailyQuestController::IsDailyQuestGiftBoxAvaiable() const
{
    const CurrentQuestConfigure& quest = CurrentQuestData;
    Log(" collected = {} goal = {}", quest.currentStepCollected, quest.currentStepGoal);
    // Something must have been collected, so a step whose goal is 0 does not count as reached at a
    // collected amount of 0.
    return isDailyQuestOpen && quest.isInitialized && !quest.isComplete && quest.currentStepCollected > 0 &&
           quest.currentStepCollected >= quest.currentStepGoal;
}

bool DailyQuestController::TryOpenDailyQuestGiftBox()
{
    Log("dq:: 尝试打开完成的任务");
    CurrentQuestConfigure& quest = CurrentQuestData;
    if (!quest.isInitialized || quest.isComplete || quest.currentStepisComplete ||
        quest.currentStepCollected < quest.currentStepGoal)
        return false;
    // The box is opened while the index still points at the finished step, since its rewards are
    // looked up by that index. A step without a box is still marked as paid below.
    if (quest.currentStepRewardBoxSize != GiftBoxSize::None)
        OnOpenDailyQuestGiftBox();
    // Makes a repeated call return false, so the same step does not open its box twice.
    quest.currentStepisComplete = true;
    // The quest ends when the paid step's index equals StepCount(): with a count of 5, paying at
    // index 5 completes it, while index 4 only completes the step. Both flags are set before
    // SaveAll runs.
    if (quest.currentStepIndex == StepCount())
        quest.isComplete = true;
    Log("dq:: 更新状态 当同时完成阶段 = {}", quest.currentStepIndex);
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(false);
    return true;
}

Asset<GiftsInBoxPack> DailyQuestController::GetPresetPack(int _index) const
{
    if (!GameController::HasInstance())
        return nullptr;
    const auto& packs = GameController::Instance()->AllScrapsGiftsPacks();
    // The pack is found by name, so index 3 asks for "PresetDailyQuestBox_3". The result is null
    // when the packs are not available.
    return packs ? packs->GetPack("PresetDailyQuestBox_" + std::to_string(_index)) : nullptr;
}

Ref<UIDailyQuestPopup> DailyQuestController::Popup()
{
    // The lookup is repeated on each call until it finds the window, and the result is kept from
    // then on.
    if (!m_popup && UIMainController::HasInstance())
        m_popup = UIMainController::Instance()->GetWindow<UIDailyQuestPopup>(UIDailyQuestPopup::NameId);
    return m_popup;
}
