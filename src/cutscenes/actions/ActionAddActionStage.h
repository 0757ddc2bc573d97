#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

class BaseCharacter;

struct AddActionStageFields {
    /// Empty in a character's idle stage: that character.
    std::string characterName;
    std::string idleObject;
    std::string stage;
    /// The character's queue is emptied first.
    bool reset = false;
};

/// Hands a stage of a stored cutscene or idle behaviour to a town character's idle behaviour, which queues it when
/// its conditions hold.
class ActionAddActionStage : public ActionBase, public AddActionStageFields {
public:
    static constexpr char ACTION_SCRIPTABLE_PATH[] = "ActionsScriptableObjects";

    void Start() override;
    void AddActionStage();
    /// The stage `stageName` of the container `idleObjectName`, made the character's; none when either is missing.
    std::shared_ptr<ActionStage> ReadActionStageFromAsset(const std::string& idleObjectName,
                                                          const std::string& stageName);

private:
    engine::Ref<BaseCharacter> character;
    std::shared_ptr<ActionStage> actionStage;
};

/// "addactionstage": a stored `ActionAddActionStage`. It does not pass `DoNotWaitForFinish` on.
class AddActionStageNode : public StoredAction<ActionAddActionStage, AddActionStageFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<AddActionStageNode>& type);

    std::string Type() const override { return "addactionstage"; }
};
