#pragma once

#include "engine/base/Enum.h"

#include <memory>
#include <string>

class ActionStage;

/// What a condition tests; no kind sets it.
ENGINE_ENUM(ConditionType, None, TimeOfDay, AbsenceTime, WinningStreak, LosingStreak);

/// A test of the game's state: a quest, a building, a character, the player's level. It is always evaluated by
/// `Update`, which looks the world up again and keeps the result, and then `GetState`. Idle stages carry lists of them
/// (`ActionStage::UpdateConditions`); shop items, trainings, passers-by and events test them on their own.
///
/// To add a condition: derive from this, override `Update` to set `_state` (or leave it when the thing is not found,
/// as the kind requires), and give it a node (see `ConditionNode`).
class ActionConditionBase {
public:
    virtual ~ActionConditionBase() = default;

    /// Tests the condition again and keeps the result.
    virtual void Update() {}
    /// The result of the last `Update`.
    virtual bool GetState() const { return _state; }

    void SetParentStage(const std::shared_ptr<ActionStage>& stage) { ParentStage = stage; }
    /// The idle stage that holds it; none outside a stage.
    std::shared_ptr<ActionStage> Stage() const { return ParentStage.lock(); }

    ConditionType Type = ConditionType::None;

protected:
    /// Fills an empty name with the stage owner's character, for a character's own idle stage.
    void FillCharacterName(std::string& characterName) const;

    bool _state = false;

private:
    std::weak_ptr<ActionStage> ParentStage;
};
