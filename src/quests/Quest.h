#pragma once

#include "core/Pending.h"
#include "engine/base/Enum.h"
#include <memory>
#include <string>
#include <vector>

class Quest;
struct Day;

/// A part of the story that plays in one location.
struct Chapter {
    /// The day of `CurrentDayId`; none for 0 or an unknown day.
    std::shared_ptr<Day> GetCurrentDay() const
    {
        Pending();
        return nullptr;
    }

    int LocationIndex = 0;
    int CurrentDayId = 0;
};

/// A group of quests in a chapter.
struct Day {
    /// Its quests that are available or building.
    std::vector<std::shared_ptr<Quest>> GetAvailableQuests() const
    {
        Pending();
        return {};
    }

    int Id = 0;
    std::weak_ptr<Chapter> ParentChapter;
};

/// A task of the story. Some run a timer that builds a building.
class Quest {
public:
    ENGINE_NESTED_ENUM(State, Locked, Available, Building, Complete);

    /// Counts one of the quests that it waits for as done.
    void MakeAvailable(bool /*execute*/) { Pending(); }
    /// Once only: stops the timer, marks the quest done, runs its finish actions and opens the quests that follow.
    void Complete() { Pending(); }
    /// The seconds until the timer ends, never below 0.
    long long GetRemainingTime() const;
    /// The coins that finishing the timer now costs: the game settings' price for the seconds left.
    int GetSkipPrice() const;
    /// Pays off the timer: spends the price, or returns false with nothing changed; the timed building then waits for
    /// the player's tap. Saves.
    bool SkipTimer();

    std::string Id;
    State Status = State::Locked;
    std::vector<std::string> QuestsOnStart;
    std::vector<std::string> QuestsOnFinish;
    std::weak_ptr<Day> ParentDay;
    /// Seconds of the whole timer, and those still to run; 0 ends it.
    long long DurationTotal = 0;
    long long Duration = 0;
    /// When the timer ends, in Unix seconds.
    long long EndTime = 0;
    bool TimerActive = false;
    /// The building that the timer builds.
    std::string TimedBuilding;
    /// The picture of the story character that the speed-up popup shows; empty for none.
    std::string SpeedupCharacter;
};
