#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "match3/board/Constants.h"
#include "player/save/sections/DailyQuestData.h"

/// Keeps the quest of the day and counts what the player does toward it.
class DailyQuestController : public MonoSingleton<DailyQuestController> {
public:
    int GetCurrentDailyQuestChipType()
    {
        Pending();
        return -1;
    }
    int GetQuestCollectedLastLevel()
    {
        Pending();
        return 0;
    }
    void UpdateCollectedBeforeLevel() { Pending(); }
    void RefreshDailyQuestOpenStatus() { Pending(); }
    void InitQuestThisRound() { Pending(); }
    void CheckDailyQuestReset() { Pending(); }
    bool IsQuestMatchSimpleChipEnabled(int chipColor);
    void TryUpdateMatchSimpleChip(int key, int add);
    void TryUpdateMixBomb(Match3Engine::Constants::MixBombType kind, int add);
    /// `key` is the bomb's colour.
    void TryUpdateBombCreate(Match3Engine::BombType bombType, int key, int add);

    bool isDailyQuestOpen = false;
    DailyQuestData::CurrentQuestConfigure CurrentQuestData;
    int collectedLastLevel = 0;
};
