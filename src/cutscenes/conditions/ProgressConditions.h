#pragma once

#include "core/Basics.h"
#include "core/DateTimeUtils.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"
#include "match3/level/Match3Type.h"

/// How the level condition compares: `Greater` means at least.
ENGINE_ENUM(CompareType, Greater, Equal, Less);

/// The player's level of a match-3 track compared with a number. A track never played is level -1; a comparison
/// outside the three keeps the last result.
class ActionConditionMatch3Level : public ActionConditionBase {
public:
    void Update() override;

    int LevelCount = 0;
    Match3Type match3Type = Match3Type::Default;
    /// Empty with the default kind: the main levels.
    std::string match3Key;
    ::CompareType CompareType = ::CompareType::Greater;
};

/// The player has won at least `minValue` levels in a row.
class ActionConditionWinningStreak : public ActionConditionBase {
public:
    void Update() override;

    int minValue = 0;
};

/// The player has lost at least `minValue` levels in a row.
class ActionConditionLosingStreak : public ActionConditionBase {
public:
    void Update() override;

    int minValue = 0;
};

/// The player was away between the two numbers of minutes, both included, before this session.
class ActionConditionAbsenceTime : public ActionConditionBase {
public:
    void Update() override;

    int minAbsenceTime = 0;
    int maxAbsenceTime = 0;
};

/// The device's local hour lies in a part of the day: night 0-5, morning 6-11, day 12-17, evening 18-23.
class ActionConditionTimeOfDay : public ActionConditionBase {
public:
    void Update() override;

    TimeOfDay timeOfDay = TimeOfDay::Day;
};

/// A stored `ActionConditionMatch3Level`.
class Match3LevelConditionNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<Match3LevelConditionNode>& type);

    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    int LevelCount = 0;
    Match3Type match3Type = Match3Type::Default;
    std::string match3Key;
    ::CompareType CompareType = ::CompareType::Greater;
};

/// "winningstreak": a stored `ActionConditionWinningStreak`.
class WinningStreakNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<WinningStreakNode>& type);

    std::string Type() const override { return "winningstreak"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    int minValue = 0;
};

/// "losingstreak": a stored `ActionConditionLosingStreak`.
class LosingStreakNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<LosingStreakNode>& type);

    std::string Type() const override { return "losingstreak"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    int minValue = 0;
};

/// "absencetime": a stored `ActionConditionAbsenceTime`.
class AbsenceTimeNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<AbsenceTimeNode>& type);

    std::string Type() const override { return "absencetime"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    int minAbsenceTime = 0;
    int maxAbsenceTime = 0;
};

/// "timeofday": a stored `ActionConditionTimeOfDay`.
class TimeOfDayNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<TimeOfDayNode>& type);

    std::string Type() const override { return "timeofday"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    TimeOfDay timeOfDay = TimeOfDay::Day;
};
