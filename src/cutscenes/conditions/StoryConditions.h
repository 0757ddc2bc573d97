#pragma once

#include "core/Basics.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"
#include "quests/training/CutsceneState.h"

class TrainingItem;

/// Whether a quest is complete, or is not; false for an unknown quest.
class ActionConditionCompleteQuest : public ActionConditionBase {
public:
    void Update() override;

    std::string QuestName;
    bool isComplete = false;
};

/// Whether the story is in a chapter.
class ActionConditionCurrentChapter : public ActionConditionBase {
public:
    void Update() override;

    std::string ChapterName;
};

/// Whether a quest is among the available ones of the current day. With none available the last result stands.
class ActionConditionNextQuest : public ActionConditionBase {
public:
    void Update() override;

    std::string NextQuestName;
    /// Not read.
    bool isComplete = false;
};

/// Whether the cutscene of a training item is in a state; false for an unknown item.
class ActionConditionTrainingCutscene : public ActionConditionBase {
public:
    void Update() override;
    bool GetState() const override;

    std::string trainingItemKey;
    CutsceneState cutsceneState = CutsceneState::NotOpen;

private:
    std::shared_ptr<TrainingItem> trainingItem;
};

/// Whether a special event is available and set up. It looks when asked, without `Update`.
class ActionAvailableEvent : public ActionConditionBase {
public:
    bool GetState() const override;

    std::string id;
};

/// A stored `ActionConditionCompleteQuest`.
class CompleteQuestConditionNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<CompleteQuestConditionNode>& type);

    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string QuestName;
    bool isComplete = false;
};

/// "currentchapter": a stored `ActionConditionCurrentChapter`.
class CurrentChapterNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<CurrentChapterNode>& type);

    std::string Type() const override { return "currentchapter"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string ChapterName;
};

/// "nextquest": a stored `ActionConditionNextQuest`.
class NextQuestNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<NextQuestNode>& type);

    std::string Type() const override { return "nextquest"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string NextQuestName;
};

/// A stored `ActionConditionTrainingCutscene`.
class TrainingCutsceneConditionNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<TrainingCutsceneConditionNode>& type);

    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string trainingItemKey;
    CutsceneState cutsceneState = CutsceneState::NotOpen;
};

/// A stored `ActionAvailableEvent`.
class AvailableEventNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<AvailableEventNode>& type);

    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string id;
};
