#pragma once

#include "player/save/BaseData.h"
#include "quests/Quest.h"

/// The save's record of the story: the current day, and the quests that are not locked, with the builds under way.
class QuestData : public BaseData {
public:
    struct SQuest {
        static void Describe(engine::TypeBuilder<SQuest>& type);

        std::string Name;
        Quest::State State{};
        /// The building that a started quest builds on, and the end of its timer in Unix seconds: 0 once the time is
        /// up or paid off and the building waits for its tap.
        std::string TimedBuilding;
        int EndTime = 0;
    };

    static void Describe(engine::TypeBuilder<QuestData>& type);

    void Update() override;
    void Apply() override;

    std::string currentChapter = "training";
    int currentDay = 1;
    std::vector<SQuest> quests;
};
