/*
 * Answers a cutscene's questions about match-3 levels, streaks, time away and the hour. Each
 * stored node copies its settings into a new condition, and that condition's `Update` reads the
 * game and leaves the answer in `_state`. When the game or its progress cannot be read yet,
 * `_state` keeps its earlier value. An answer is therefore only as fresh as the last `Update` that
 * got through.
 */
#include "cutscenes/conditions/ProgressConditions.h"

#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"

ENGINE_TYPE(Match3LevelConditionNode, ConditionNode);
ENGINE_TYPE(WinningStreakNode, ConditionNode);
ENGINE_TYPE(LosingStreakNode, ConditionNode);
ENGINE_TYPE(AbsenceTimeNode, ConditionNode);
ENGINE_TYPE(TimeOfDayNode, ConditionNode);

static const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<Match3LevelConditionNode>(NodeGroupAttribute::GroupConstants::MATCH3),
    NodeGroupAttribute::File<WinningStreakNode>(NodeGroupAttribute::GroupConstants::MATCH3),
    NodeGroupAttribute::File<LosingStreakNode>(NodeGroupAttribute::GroupConstants::MATCH3),
    NodeGroupAttribute::File<AbsenceTimeNode>(NodeGroupAttribute::GroupConstants::OTHER),
    NodeGroupAttribute::File<TimeOfDayNode>(NodeGroupAttribute::GroupConstants::OTHER),
};

void ActionConditionMatch3Level::Update()
{
    // Until the progress is loaded there is no level worth comparing, so the last result stands.
    const auto game = GameController::Instance();
    if (!game || !GameController::IsProgressLoaded())
        return;
    const int level = game->GetMatch3Level(match3Key, match3Type);
    // With `LevelCount` 10, a player on level 10 meets `Greater` and `Equal` but not `Less`.
    switch (CompareType) {
    case CompareType::Greater: _state = level >= LevelCount; break;
    case CompareType::Equal: _state = level == LevelCount; break;
    case CompareType::Less: _state = level < LevelCount; break;
    }
}

void ActionConditionWinningStreak::Update()
{
    // The bound is included: with `minValue` 3 a streak of 3 passes and one of 2 does not.
    if (const auto game = GameController::Instance(); game && GameController::IsProgressLoaded())
        _state = game->GetWinningStreakValue() >= minValue;
}

void ActionConditionLosingStreak::Update()
{
    if (const auto game = GameController::Instance(); game && GameController::IsProgressLoaded())
        _state = game->GetLosingStreakValue() >= minValue;
}

void ActionConditionAbsenceTime::Update()
{
    // Unlike the level and the streaks, this asks only for the game and does not wait for the
    // progress to load.
    if (const auto game = GameController::Instance()) {
        const int absence = game->AbsenceTimeInMinutes();
        // With limits 60 and 120, an absence of 120 passes and 121 fails. Limits in the wrong
        // order, such as 120 and 60, match nothing.
        _state = minAbsenceTime <= absence && absence <= maxAbsenceTime;
    }
}

void ActionConditionTimeOfDay::Update()
{
    _state = DateTimeUtils::IsTimeOfDay(timeOfDay);
}

void Match3LevelConditionNode::Describe(TypeBuilder<Match3LevelConditionNode>& type)
{
    // These are the same four fields that `GetCondition` copies; a new setting has to be added in
    // both places to reach the condition.
    ENGINE_FIELDS(type, LevelCount, match3Type, match3Key, CompareType);
}

std::shared_ptr<ActionConditionBase> Match3LevelConditionNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionMatch3Level>();
    condition->LevelCount = LevelCount;
    condition->match3Type = match3Type;
    condition->match3Key = match3Key;
    condition->CompareType = CompareType;
    return condition;
}

void WinningStreakNode::Describe(TypeBuilder<WinningStreakNode>& type)
{
    ENGINE_FIELDS(type, minValue);
}

std::shared_ptr<ActionConditionBase> WinningStreakNode::GetCondition() const
{
    // Each call makes its own condition, so two users of one node do not share a `_state`.
    const auto condition = std::make_shared<ActionConditionWinningStreak>();
    condition->minValue = minValue;
    return condition;
}

void LosingStreakNode::Describe(TypeBuilder<LosingStreakNode>& type)
{
    ENGINE_FIELDS(type, minValue);
}

std::shared_ptr<ActionConditionBase> LosingStreakNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionLosingStreak>();
    condition->minValue = minValue;
    return condition;
}

void AbsenceTimeNode::Describe(TypeBuilder<AbsenceTimeNode>& type)
{
    ENGINE_FIELDS(type, minAbsenceTime, maxAbsenceTime);
}

std::shared_ptr<ActionConditionBase> AbsenceTimeNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionAbsenceTime>();
    condition->minAbsenceTime = minAbsenceTime;
    condition->maxAbsenceTime = maxAbsenceTime;
    return condition;
}

void TimeOfDayNode::Describe(TypeBuilder<TimeOfDayNode>& type)
{
    ENGINE_FIELDS(type, timeOfDay);
}

std::shared_ptr<ActionConditionBase> TimeOfDayNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionTimeOfDay>();
    condition->timeOfDay = timeOfDay;
    return condition;
}
