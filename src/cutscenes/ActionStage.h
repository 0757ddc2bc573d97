#pragma once

#include <memory>
#include <string>
#include <vector>

class ActionBase;
class ActionConditionBase;
class IActionOwner;

/// A queue of actions performed in order, with the conditions under which it may run and its weight in a draw.
class ActionStage {
public:
    enum class StageType { Quest, Character, Building };

    /// The most weight a stage has in a draw.
    static constexpr int MaxWeight = 10;

    /// Sets `Weight` from `BaseWeight` and tests the conditions in order, up to the first that fails. False, with
    /// weight 0, when the stage has no weight or a condition fails.
    bool UpdateConditions();
    /// Runs its first action; nothing when no actions are left.
    void Start();
    /// One frame of its current action; a stage without actions stops.
    void Update();
    /// Ends the running action and drops the rest.
    void Stop();
    /// Brings every action to its end and drops them.
    void ForceFinish();
    /// A new stage with the same actions, all waiting again.
    std::shared_ptr<ActionStage> Duplicate() const;
    /// The same, with the conditions too.
    std::shared_ptr<ActionStage> DuplicateWithConditions() const;

    std::string Name;
    std::vector<std::shared_ptr<ActionBase>> ActionQueue;
    std::vector<std::shared_ptr<ActionConditionBase>> Conditions;
    int Weight = 0;
    int BaseWeight = 0;
    bool IsRunning = false;
    bool IsFinished = false;
    StageType Owner = StageType::Quest;
    IActionOwner* ActionOwner = nullptr;

private:
    void StartCurrent();
};
