#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "events/daily/QuestAction.h"
#include "match3/board/Constants.h"
#include "player/save/sections/DailyQuestData.h"

class DailyQuestPresetSettings;
class DailyQuestSettings;
class GiftsInBoxPack;
class UIDailyQuestPopup;

/// Keeps the quest of the period and counts what the player does toward it. A weekday quest runs to Saturday 00:00,
/// a weekend quest to Monday 00:00, on the local clock.
class DailyQuestController : public MonoSingleton<DailyQuestController> {
public:
    using SimpleChipMatched = DailyQuestData::SimpleChipMatched;
    using BombCreated = DailyQuestData::BombCreated;
    using CurrentQuestConfigure = DailyQuestData::CurrentQuestConfigure;

    static constexpr int ColorCount = 6;

    void Init() override;
    void OnCreate() override;
    void OnStart() override;

    /// Opens the feature the first time the highest level allows it; then true, once.
    bool RefreshDailyQuestOpenStatus();
    /// The end of the current period, in local-scale seconds.
    int GetCurrentDailyQuestEndingTime() const;
    /// Whether a new period began, which resets the quests.
    bool CheckDailyQuestReset();
    void ResetDailyQuests();
    CurrentQuestConfigure GetQuestFromConfigure();
    void InitQuestThisRound();
    /// The next step of the ladder; past the last one it starts again with the first.
    void RefreshCurrentSteps();
    void UpdateCollectedBeforeLevel();
    /// What the level has gathered so far, doubled while the double-collect boost runs. Each call counts what was
    /// gathered since the last one into the step under way at once, for the save that follows to keep: the panel
    /// only shows it later. A won level counts as it ends and again after its show.
    int GetQuestCollectedLastLevel();
    /// What the level under way has gained so far, for a warning shown before it ends. Nothing is kept: a level
    /// that goes on after the warning counts on to its end.
    int GetQuestCollectedSoFar() const;

    bool IsQuestMatchSimpleChipEnabled(int chipColor) const;
    void TryUpdateMatchSimpleChip(int key, int add);
    bool isQuestCreateBombEnabled(Match3Engine::Constants::SimpleChipColor chipColor,
                                  Match3Engine::BombType chipType) const;
    /// `key` is the bomb's colour, which the count does not use.
    void TryUpdateBombCreate(Match3Engine::BombType bombType, int key, int add);
    void TryUpdateMixBomb(Match3Engine::Constants::MixBombType kind, int add);
    /// The kind a create quest wants, else `ChipType::None`.
    int GetCurrentDailyQuestChipType() const;

    /// Moves on from the step whose reward is being paid, carrying what passed its goal into the next one. It must
    /// reach the save together with the payment, so that the step is paid neither twice nor never.
    void AdvancePaidStep();

    void OnOpenDailyQuestGiftBox();
    bool IsDailyQuestGiftBoxAvaiable() const;
    bool TryOpenDailyQuestGiftBox();
    Asset<GiftsInBoxPack> GetPresetPack(int _index) const;
    Ref<UIDailyQuestPopup> Popup();

    bool RemoveDefaultTag = false;
    bool isDailyQuestOpen = false;
    Asset<DailyQuestPresetSettings> settings;
    std::vector<int64_t> lifeSendTimeStampList;
    int LastDailyQuestEndingTime = 0;
    int CurrentDailyQuestEndingTime = 0;
    int LastWeekdayQuestIndex = 0;
    int LastWeekendsQuestIndex = 0;
    CurrentQuestConfigure CurrentQuestData;
    std::vector<SimpleChipMatched> MatchSimpleChip;
    std::vector<BombCreated> CreateBombStripped;
    std::vector<BombCreated> CreateBombFish;
    std::vector<BombCreated> CreateBombSquare;
    int CreateBombRainbow = 0;
    Asset<DailyQuestSettings> m_settings;
    Ref<UIDailyQuestPopup> m_popup;
    int collectedBeforeLevel = 0;
    int collectedLastLevel = 0;
    /// Part of the step's count that the panel has yet to play into its bar.
    int gainToShow = 0;
    std::vector<SimpleChipMatched> TempMatchSimpleChip;
    std::vector<BombCreated> TempCreateBombStripped;
    std::vector<BombCreated> TempCreateBombFish;
    std::vector<BombCreated> TempCreateBombSquare;
    int TempCreateBombRainbow = 0;

private:
    /// The totals less the copies taken at the level's start, doubled while the boost runs.
    int GainSinceLevelStart() const;
    /// The step ladder's length; 0 without a ladder.
    int StepCount() const;
    /// The save's record of today's quest.
    static DailyQuestData* Section();
};
