/*
 * Answers a cutscene's questions about quests, chapters, trainings and special events. The stored
 * nodes copy their settings into new conditions. The quest and chapter conditions work out
 * `_state` in `Update`, the training condition looks up its item there and compares in `GetState`,
 * and the event condition does everything in `GetState`. They differ in what happens when
 * something is not found: some turn false, others keep the last result.
 */
#include "cutscenes/conditions/StoryConditions.h"

#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "events/EventController.h"
#include "game/GameController.h"
#include "quests/QuestSystem.h"
#include "quests/training/TrainingController.h"
#include "quests/training/TrainingItem.h"

#include <algorithm>

ENGINE_TYPE(CompleteQuestConditionNode, ConditionNode);
ENGINE_TYPE(CurrentChapterNode, ConditionNode);
ENGINE_TYPE(NextQuestNode, ConditionNode);
ENGINE_TYPE(TrainingCutsceneConditionNode, ConditionNode);
ENGINE_TYPE(AvailableEventNode, ConditionNode);

static const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<CompleteQuestConditionNode>(NodeGroupAttribute::GroupConstants::QUESTS),
    NodeGroupAttribute::File<CurrentChapterNode>(NodeGroupAttribute::GroupConstants::QUESTS),
    NodeGroupAttribute::File<NextQuestNode>(NodeGroupAttribute::GroupConstants::QUESTS),
    NodeGroupAttribute::File<TrainingCutsceneConditionNode>(NodeGroupAttribute::GroupConstants::TRAINING),
    NodeGroupAttribute::File<AvailableEventNode>(NodeGroupAttribute::GroupConstants::OTHER),
};

void ActionConditionCompleteQuest::Update()
{
    const auto quests = QuestSystem::Instance();
    const auto quest = quests ? quests->GetQuestByName(QuestName) : nullptr;
    // The quest is tested first, so an unknown one gives false even when `isComplete` is false. A
    // known quest still in progress gives true for `isComplete` false, as both sides of the
    // comparison are false.
    _state = quest && (quest->Status == Quest::State::Complete) == isComplete;
}

void ActionConditionCurrentChapter::Update()
{
    // Without a quest system the last result stands.
    if (const auto quests = QuestSystem::Instance())
        _state = ChapterName == quests->CurrentChaperId;
}

void ActionConditionNextQuest::Update()
{
    const auto quests = QuestSystem::Instance();
    // Each step depends on the one before, so a missing system, chapter or day all end in a null
    // `day` and leave `_state` untouched.
    const auto chapter = quests ? quests->GetCurrentChapter() : nullptr;
    const auto day = chapter ? chapter->GetCurrentDay() : nullptr;
    if (!day)
        return;
    const auto available = day->GetAvailableQuests();
    // An empty list keeps the old answer, while a list that lacks the quest sets it to false.
    if (available.empty())
        return;
    _state = std::ranges::any_of(available, [&](const auto& quest) { return quest && quest->Id == NextQuestName; });
}

void ActionConditionTrainingCutscene::Update()
{
    // Cleared before the search, so that a missing controller or an unknown key makes `GetState`
    // false instead of answering from an item found earlier.
    trainingItem = nullptr;
    const auto training = TrainingController::Instance();
    if (!training)
        return;
    // The first item with the key wins, and empty entries are skipped.
    const auto found = std::ranges::find_if(training->trainingItems,
                                            [&](const auto& item) { return item && item->key == trainingItemKey; });
    if (found != training->trainingItems.end())
        trainingItem = *found;
}

bool ActionConditionTrainingCutscene::GetState() const
{
    // `Update` only picks the item; its state is read at each call, so a later change shows
    // without another `Update`. Before the first `Update` the answer is false.
    return trainingItem && trainingItem->cutsceneState == cutsceneState;
}

bool ActionAvailableEvent::GetState() const
{
    const auto game = GameController::Instance();
    const auto events = game ? game->EventController() : nullptr;
    std::shared_ptr<EventItem> item;
    // The order matters: `item` is filled by the lookup and is looked at only after that has
    // succeeded.
    return events && events->TryGetByKey(id, item) && item && item->IsAvailableAndInited();
}

void CompleteQuestConditionNode::Describe(TypeBuilder<CompleteQuestConditionNode>& type)
{
    ENGINE_FIELDS(type, QuestName, isComplete);
}

std::shared_ptr<ActionConditionBase> CompleteQuestConditionNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionCompleteQuest>();
    condition->QuestName = QuestName;
    condition->isComplete = isComplete;
    return condition;
}

void CurrentChapterNode::Describe(TypeBuilder<CurrentChapterNode>& type)
{
    ENGINE_FIELDS(type, ChapterName);
}

std::shared_ptr<ActionConditionBase> CurrentChapterNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionCurrentChapter>();
    condition->ChapterName = ChapterName;
    return condition;
}

void NextQuestNode::Describe(TypeBuilder<NextQuestNode>& type)
{
    ENGINE_FIELDS(type, NextQuestName);
}

std::shared_ptr<ActionConditionBase> NextQuestNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionNextQuest>();
    condition->NextQuestName = NextQuestName;
    return condition;
}

void TrainingCutsceneConditionNode::Describe(TypeBuilder<TrainingCutsceneConditionNode>& type)
{
    ENGINE_FIELDS(type, trainingItemKey, cutsceneState);
}

std::shared_ptr<ActionConditionBase> TrainingCutsceneConditionNode::GetCondition() const
{
    // The new condition holds no item yet; its first `Update` has to find one by the key.
    const auto condition = std::make_shared<ActionConditionTrainingCutscene>();
    condition->trainingItemKey = trainingItemKey;
    condition->cutsceneState = cutsceneState;
    return condition;
}

void AvailableEventNode::Describe(TypeBuilder<AvailableEventNode>& type)
{
    ENGINE_FIELDS(type, id);
}

std::shared_ptr<ActionConditionBase> AvailableEventNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionAvailableEvent>();
    condition->id = id;
    return condition;
}
