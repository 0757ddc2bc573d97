#include "player/save/sections/QuestData.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "quests/QuestSystem.h"

void QuestData::SQuest::Describe(engine::TypeBuilder<SQuest>& type)
{
    ENGINE_FIELDS(type, Name, State, TimedBuilding, EndTime);
}

void QuestData::Describe(engine::TypeBuilder<QuestData>& type)
{
    ENGINE_FIELDS(type, currentChapter, currentDay, quests);
}

void QuestData::Update()
{
    if (!QuestSystem::HasInstance())
        return;
    const auto story = QuestSystem::Instance();
    currentChapter = story->CurrentChaperId;
    const auto chapter = story->GetCurrentChapter();
    if (!chapter)
        return;
    currentDay = chapter->CurrentDayId;
    quests.clear();
    for (const auto& [id, quest] : story->AllQuests) {
        if (quest->Status == Quest::State::Locked)
            continue;
        SQuest& record = quests.emplace_back(SQuest{.Name = quest->Id, .State = quest->Status});
        // A build under way goes on after a restart: its building and the end of its timer, if it still runs.
        if (quest->Status == Quest::State::Building && !quest->TimedBuilding.empty()) {
            record.TimedBuilding = quest->TimedBuilding;
            record.EndTime = quest->TimerActive ? quest->GetEndTime() : 0;
        }
    }
}

void QuestData::Apply()
{
    if (!QuestSystem::HasInstance())
        return;
    const auto story = QuestSystem::Instance();
    const auto countTowards = [&](const std::vector<std::string>& followUps) {
        for (const std::string& name : followUps) {
            if (const auto followUp = story->GetQuestByName(name))
                followUp->MakeAvailable(false);
        }
    };

    story->UpdateQuestsRelations();
    for (const SQuest& stored : quests) {
        const auto quest = story->GetQuestByName(stored.Name);
        if (!quest)
            continue;
        quest->Status = stored.State;
        // The building takes the build up again as it comes back (`BuildingData`).
        if (stored.State == Quest::State::Building) {
            quest->TimedBuilding = stored.TimedBuilding;
            quest->EndTime = stored.EndTime;
        }
        if (stored.State == Quest::State::Building || stored.State == Quest::State::Complete)
            countTowards(quest->QuestsOnStart);
        if (stored.State == Quest::State::Complete)
            countTowards(quest->QuestsOnFinish);
    }
    // A chapter that the story no longer has leaves the player at its start rather than nowhere.
    if (!story->Chapters.contains(currentChapter)) {
        engine::LogWarning("The saved chapter {} is not in the story", currentChapter);
        return;
    }
    story->CurrentChaperId = currentChapter;
    story->GetCurrentChapter()->CurrentDayId = currentDay;
}
