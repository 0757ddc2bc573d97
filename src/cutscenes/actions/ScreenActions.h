// The actions that float bubbles over town characters, ask the player for a word, and close and open the blinds.
#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "engine/base/Enum.h"

#include <vector>

class UIBlackoutScreen;
class UIBubble;
class UIUserInputWindow;

/// The pictures of icon bubbles; each names its picture.
ENGINE_ENUM(Icon, none, house, meat, warning);

/// Shows a bubble over a character for some seconds. A name of no character shows none, and the action still waits.
class ActionBubble : public ActionBase {
public:
    void Finish() override;
    void ForceFinish() override;
    void Update() override;

    /// Empty in a character's idle stage: that character.
    std::string CharacterName;
    float Duration = 0;

protected:
    /// Starts the wait and shows `text` in a bubble of kind `T` over the character.
    template <class T>
    void ShowBubble(const std::string& text);
    /// Starts the wait without a bubble.
    void StartWait();

    double _endTime = 0;
    Ref<UIBubble> bubble;

private:
    void HideBubble();
};

/// A phrase in a speech bubble; a phrase that has no text ends it at once.
class ActionShowBubbleText : public ActionBubble {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;

    std::string TextKey;
};

/// One phrase drawn from a list, in a speech bubble; an empty list shows nothing.
class ActionShowRandomBubbleText : public ActionBubble {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;

    std::vector<std::string> TextKeys;
};

/// Pictures in a bubble, named by `Icons` one after another with a blank between.
class ActionShowBubbleIcons : public ActionBubble {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;

    std::string Icons;
};

struct UserStringFields {
    std::string inputStringKey;
    std::string defaultValue;
    /// The prompt, a key of the dialogues.
    std::string localizationTextKey;
    int characterLimit = 0;
};

/// Asks the player for a word that later texts insert for their placeholder `inputStringKey`, and waits until the
/// popup has closed. The popup starts with the word given before, if any; a skipped one keeps that word, or else
/// stores the default.
class ActionSetUserString : public ActionBase, public UserStringFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;
    void ForceFinish() override;
    void OnTextEnter(const std::string& value);

private:
    /// What the player has already answered for `inputStringKey`, or nothing.
    std::string GivenWord() const;

    Ref<UIUserInputWindow> _userInputWindow;
};

struct BlackoutFields {
    std::string TextKey;
    /// Whole seconds.
    int Duration = 0;
};

/// Closes the blinds, with a line in the dark, for some seconds beyond their closing. They stay closed.
class ActionBlackoutScreen : public ActionBase, public BlackoutFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;

private:
    Ref<UIBlackoutScreen> _blackoutScreen;
    double _endTime = 0;
};

/// Opens the blinds and waits until they are open. A skipped one opens them too, so that the town is not left dark.
class ActionHideBlackoutScreen : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;
    void ForceFinish() override;

private:
    Ref<UIBlackoutScreen> _blackoutScreen;
};

/// "showbubbletext": a stored `ActionShowBubbleText`.
class ShowBubbleTextNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<ShowBubbleTextNode>& type);

    std::string Type() const override { return "showbubbletext"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string CharacterName;
    std::string TextKey;
    float Duration = 0;
};

/// A stored `ActionShowRandomBubbleText`; its kind word is "showbubbletext".
class ShowRandomBubbleTextNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<ShowRandomBubbleTextNode>& type);

    std::string Type() const override { return "showbubbletext"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string CharacterName;
    std::vector<std::string> TextKeys;
    float Duration = 0;
};

/// "showbubbleicons": a stored `ActionShowBubbleIcons`.
class ShowBubbleIconsNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<ShowBubbleIconsNode>& type);

    std::string Type() const override { return "showbubbleicons"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;
    /// The names of `icons`, with a blank between.
    std::string Icons() const;

    std::string CharacterName;
    std::vector<Icon> icons;
    float Duration = 0;
};

/// "setuserstring": a stored `ActionSetUserString`.
class SetUserStringNode : public StoredAction<ActionSetUserString, UserStringFields> {
public:
    static void Describe(engine::TypeBuilder<SetUserStringNode>& type);

    std::string Type() const override { return "setuserstring"; }
};

/// "blackoutscreen": a stored `ActionBlackoutScreen`.
class BlackoutScreenNode : public StoredAction<ActionBlackoutScreen, BlackoutFields> {
public:
    static void Describe(engine::TypeBuilder<BlackoutScreenNode>& type);

    std::string Type() const override { return "blackoutscreen"; }
};

/// "hideblackoutscreen": a stored `ActionHideBlackoutScreen`. It does not pass `DoNotWaitForFinish` on.
class HideBlackoutScreenNode : public StoredAction<ActionHideBlackoutScreen, NoStoredFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<HideBlackoutScreenNode>& type);

    std::string Type() const override { return "hideblackoutscreen"; }
};
