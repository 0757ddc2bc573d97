#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

/// Waits for some game seconds, or for a tap on the dialogue's accept button. The example to follow for new actions:
/// the action holds the fields that its node copies into it, and the node is described in the `.cpp`.
class ActionPause : public ActionBase {
public:
    void Start() override;
    void Update() override;
    /// The dialogue's accept button was tapped.
    void OnAcceptButtonClick();

    float Duration = 0;
    bool WaitForAnyKey = false;

private:
    /// Game seconds.
    double _endTime = 0;
};

/// "pause": a stored `ActionPause`.
class PauseNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<PauseNode>& type);

    std::string Type() const override { return "pause"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    /// Seconds of game time.
    float Duration = 0;
    /// Wait for the tap instead.
    bool WaitForAnyKey = false;
};
