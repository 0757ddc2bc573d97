#pragma once

#include "core/Pending.h"
#include "engine/base/Enum.h"
#include <memory>

/// A part of the story that plays in one location.
struct Chapter {
    int LocationIndex = 0;
    int CurrentDayId = 0;
};

/// A group of quests in a chapter.
struct Day {
    int Id = 0;
    std::weak_ptr<Chapter> ParentChapter;
};

/// A task of the story.
class Quest {
public:
    ENGINE_NESTED_ENUM(State, Locked, Available, Building, Complete);

    /// Counts one of the quests that it waits for as done.
    void MakeAvailable(bool /*execute*/) { Pending(); }
    /// Once only: stops the timer, marks the quest done, runs its finish actions and opens the quests that follow.
    void Complete() { Pending(); }

    std::string Id;
    State Status = State::Locked;
    std::vector<std::string> QuestsOnStart;
    std::vector<std::string> QuestsOnFinish;
    std::weak_ptr<Day> ParentDay;
};
