#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

class MovementController;

/// Halts a town character where it stands and turns it.
class ActionStop : public ActionBase {
public:
    void Start() override;

    /// Empty in a character's idle stage: that character.
    std::string CharacterName;
    /// A facing 0 to 7, or -1 to keep the facing.
    int DirectionToLookAfter = -1;
    /// Turns at once instead of smoothly.
    bool immediate = false;

private:
    engine::Ref<MovementController> _characterMoveController;
};

/// "goto": a stored `ActionStop`.
class StopNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<StopNode>& type);

    std::string Type() const override { return "goto"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string CharacterName;
    int DirectionToLookAfter = -1;
    bool Immediate = false;
};
