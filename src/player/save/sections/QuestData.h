#pragma once

#include "player/save/BaseData.h"
#include "quests/Quest.h"

/// The save's record of the story: the current day, and the quests that are not locked.
class QuestData : public BaseData {
public:
    struct SQuest {
        static void Describe(engine::TypeBuilder<SQuest>& type);

        std::string Name;
        Quest::State State{};
    };

    static void Describe(engine::TypeBuilder<QuestData>& type);

    void Update() override;
    void Apply() override;

    std::string currentChapter = "training";
    int currentDay = 1;
    std::vector<SQuest> quests;
};
