/*
 * Gives access to the level numbers, streaks and started mark in the player's progress. The main
 * track has its own counters, while side tracks are found by key and type and changed through the
 * pointer that GetMatch3Data returns. Both setters write the current and the highest level
 * together and save at once.
 */
#include "game/GameController.h"

#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"

using Match3Engine::LevelLoadController;

int GameController::GetMatch3Level() const
{
    return GetProgress().Match3Level;
}

int GameController::GetMatch3Level(const std::string& key, Match3Type type) const
{
    if (type == Match3Type::Default && key.empty())
        return GetMatch3Level();
    const AdditionalMatch3Data* track = GetMatch3Data(key, type);
    // -1 stands for a track that does not exist, so a test such as "above level 0" fails for it.
    return track ? track->level : -1;
}

// The result may be null. Otherwise changes made through it reach the stored track, as
// AdvanceTrack does to count a win.
AdditionalMatch3Data* GameController::GetMatch3Data(const std::string& key, Match3Type type) const
{
    return GetProgress().FindMatch3Data(key, type);
}

int GameController::GetMaxMatch3Level() const
{
    return GetProgress().MaxMatch3Level;
}

void GameController::SetMatch3Level(int match3Level)
{
    // One past the last level is allowed and means that the last one is done: with 500 levels, 501
    // is stored and 502 is ignored.
    if (match3Level < 1 || match3Level > gameSettings->GetMaxMatch3Level(Match3Type::Default, "") + 1)
        return;
    GetProgress().Match3Level = GetProgress().MaxMatch3Level = match3Level;
    StorageController::Instance()->SaveAll(true);
}

// Takes any number without the range test of SetMatch3Level, and also updates the loader and the
// level button.
void GameController::SetMatch3LevelHacked(int match3Level)
{
    if (LevelLoadController::HasInstance())
        LevelLoadController::SetCurrentLevelNum(match3Level);
    GetProgress().Match3Level = GetProgress().MaxMatch3Level = match3Level;
    StorageController::Instance()->SaveAll(true);
    if (GameUI)
        GameUI->SetupLevelButton();
}

int GameController::GetWinningStreakValue() const
{
    return GetProgress().WinningStreak;
}

int GameController::GetLosingStreakValue() const
{
    return GetProgress().LosingStreak;
}

bool GameController::IsMatch3LevelWasStarted() const
{
    return GetProgress().Match3LevelStarted;
}

// Passing false, as a loss or an exit does, leaves the banked marks alone.
void GameController::Match3LevelStarted(bool started)
{
    GetProgress().Match3LevelStarted = started;
    // A level that starts settles nothing of one left before its settlement, whose coins are in the wallet.
    if (started) {
        levelWinBanked = false;
        levelCoinsPrepaid = 0;
    }
}

bool GameController::IsAnyAreaUnlocked() const
{
    // With no areas in the save the answer is false.
    return std::ranges::any_of(StorageController::Instance()->Data().areaData.areas, &AreaData::SAreaData::unlocked);
}
