#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

class BaseCharacter;

/// Hands a stage of a stored cutscene or idle behaviour to a town character's idle behaviour, which queues it when
/// its conditions hold.
class ActionAddActionStage : public ActionBase {
public:
    static constexpr char ACTION_SCRIPTABLE_PATH[] = "ActionsScriptableObjects";

    void Start() override;
    void AddActionStage();
    /// The stage `stageName` of the container `idleObjectName`, made the character's; none when either is missing.
    std::shared_ptr<ActionStage> ReadActionStageFromAsset(const std::string& idleObjectName,
                                                          const std::string& stageName);

    /// Empty in a character's idle stage: that character.
    std::string characterName;
    std::string idleObject;
    std::string stage;
    /// The character's queue is emptied first.
    bool reset = false;

private:
    engine::Ref<BaseCharacter> character;
    std::shared_ptr<ActionStage> actionStage;
};

/// "addactionstage": a stored `ActionAddActionStage`. It does not pass `DoNotWaitForFinish` on.
class AddActionStageNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<AddActionStageNode>& type);

    std::string Type() const override { return "addactionstage"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string characterName;
    std::string idleObject;
    std::string stage;
    bool reset = false;
};
