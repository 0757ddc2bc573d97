// The actions that put a dialogue on screen: the dialogue window, its text panel and its dialogue objects. A text
// does not wait for the player; a following pause for a tap does.
#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "cutscenes/dialogue/DialogueTypes.h"

class UICharacterDialogueWindow;

/// Opens the dialogue window for a cutscene, hiding the town's controls, and waits until it is open.
class ActionShowCutScene : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;

private:
    Ref<UICharacterDialogueWindow> _dialogueWindow;
};

/// Closes the dialogue window and frees the camera; at its end the town's controls come back. A skipped one closes
/// the window too.
class ActionHideCutScene : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;
    void Finish() override;
    void ForceFinish() override;

    /// Puts away what a cutscene that ended without its closing actions left on the screen, the dialogue and the
    /// blinds, and gives the town its controls back. The runner calls it as its queue ends.
    static void PutAwayLeftovers();

private:
    void HideCutScene();
    static void ShowDefaultPanel();

    Ref<UICharacterDialogueWindow> _dialogueWindow;
};

struct ShowTextFields {
    std::string CharacterName;
    /// A text key of the dialogues.
    std::string Text;
    /// Carried, not read.
    std::string DialogueId;
    DialogueNamePosition NamePosition = DialogueNamePosition::Left;
};

/// Types a line of a character into the dialogue panel, opening the window and the panel as needed; it waits only for
/// the panel's animation.
class ActionShowText : public ActionBase, public ShowTextFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;
    void Finish() override;

private:
    Ref<UICharacterDialogueWindow> _dialogueWindow;
};

/// Hides the dialogue panel. The dialogue's skip stops before it, so a skipped dialogue ends here.
class ActionHideText : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;
    void ForceFinish() override;

private:
    Ref<UICharacterDialogueWindow> _dialogueWindow;
};

struct DialogueAnimationFields {
    std::string dialogueObjectName;
    DialogueObjectActionType type = DialogueObjectActionType::Show;
    std::string actionValue;
};

/// Moves a dialogue object (a portrait) in, out, forward or back, and waits for its animation.
class ActionDialogueAnimation : public ActionBase, public DialogueAnimationFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;

private:
    Ref<UICharacterDialogueWindow> _dialogueWindow;
};

struct ChangeDialogueSpriteFields {
    std::string dialogueObjectName;
    std::string spriteName;
    DialogueGameObjectSpriteType spriteType = DialogueGameObjectSpriteType::Default;
};

/// Dresses a dialogue object in another picture.
class ActionChangeDialogueSprite : public ActionBase, public ChangeDialogueSpriteFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;

private:
    Ref<UICharacterDialogueWindow> _dialogueWindow;
};

/// "showcutscene": a stored `ActionShowCutScene`.
class ShowCutSceneNode : public StoredAction<ActionShowCutScene, NoStoredFields> {
public:
    static void Describe(engine::TypeBuilder<ShowCutSceneNode>& type);

    std::string Type() const override { return "showcutscene"; }
};

/// "hidecutscene": a stored `ActionHideCutScene`. It does not pass `DoNotWaitForFinish` on.
class HideCutSceneNode : public StoredAction<ActionHideCutScene, NoStoredFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<HideCutSceneNode>& type);

    std::string Type() const override { return "hidecutscene"; }
};

/// "showtext": a stored `ActionShowText`.
class ShowTextNode : public StoredAction<ActionShowText, ShowTextFields> {
public:
    static void Describe(engine::TypeBuilder<ShowTextNode>& type);

    std::string Type() const override { return "showtext"; }
};

/// "hidetext": a stored `ActionHideText`. It does not pass `DoNotWaitForFinish` on.
class HideTextNode : public StoredAction<ActionHideText, NoStoredFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<HideTextNode>& type);

    std::string Type() const override { return "hidetext"; }
};

/// "dialogueanimation": a stored `ActionDialogueAnimation`.
class DialogueAnimationNode : public StoredAction<ActionDialogueAnimation, DialogueAnimationFields> {
public:
    static void Describe(engine::TypeBuilder<DialogueAnimationNode>& type);

    std::string Type() const override { return "dialogueanimation"; }
};

/// "changedialoguesprite": a stored `ActionChangeDialogueSprite`.
class ChangeDialogueSpriteNode : public StoredAction<ActionChangeDialogueSprite, ChangeDialogueSpriteFields> {
public:
    static void Describe(engine::TypeBuilder<ChangeDialogueSpriteNode>& type);

    std::string Type() const override { return "changedialoguesprite"; }
};
