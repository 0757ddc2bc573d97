#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

class UICharacterDialogueWindow;

struct PauseFields {
    float Duration = 0;
    bool WaitForAnyKey = false;
};

/// Waits for some game seconds, or for a tap on the dialogue's accept button while the dialogue is on screen. The
/// example to follow for new actions: the action holds the fields that its node copies into it, and the node is
/// described in the `.cpp`.
class ActionPause : public ActionBase, public PauseFields {
public:
    void Start() override;
    void Update() override;
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    /// The dialogue's accept button was tapped.
    void OnAcceptButtonClick();

private:
    /// Game seconds.
    double _endTime = 0;
    /// The window whose tap is waited for.
    Ref<UICharacterDialogueWindow> _dialogue;
};

/// "pause": a stored `ActionPause`.
class PauseNode : public StoredAction<ActionPause, PauseFields> {
public:
    static void Describe(engine::TypeBuilder<PauseNode>& type);

    std::string Type() const override { return "pause"; }
};
