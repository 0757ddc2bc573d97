#pragma once

#include "cutscenes/dialogue/DialogueTypes.h"
#include "engine/data/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "ui/windows/UIBaseWindow.h"

#include <map>

namespace engine {
class Image;
class Text;
} // namespace engine

class BaseDialogueGameObject;
class UIDialogueBubble;
class UIElementBaseAnimation;

/// The stage of the story's dialogues in the town: a panel with the speaker's name on the left or the right plate
/// and a text that is typed out letter by letter, words in colour included; the portraits that a cutscene slides in,
/// forward, back and out; an accept area that the player taps, and a skip button. It does nothing by itself: the
/// cutscene's actions drive it, and while it shows a text, a "..." bubble floats over the speaker in the town.
class UICharacterDialogueWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UICharacterDialogueWindow>& type);

    /// Seconds a letter takes at most: the visible part grows by this many letters a second.
    static constexpr float RevealSecondsPerCharacter = 0.02f;
    /// The templates of dialogue objects, among the built-in resources.
    static constexpr char DialogueObjectsFolder[] = "DialogueGO";
    /// The portraits of the story's characters, in the common bundle.
    static constexpr char PortraitsFolder[] = "DialoguePrefabs";

    /// When set, the next text that finishes typing shows the flag once, and clears this.
    static inline bool showFlag = false;

    void OpenWindow() override;
    void CloseWindow() override;
    /// The back key taps the accept area; it never closes the dialogue.
    void TryCloseWindowByEscapeButton() override { OnAcceptedButtonClick(); }
    /// While its cutscene plays: the cutscene waits on its taps and closes it itself.
    bool IsHeldOpen() const override;

    /// The town screen's own text bubble, the one over the speaker.
    Ref<UIDialogueBubble> DialogueBubble();

    /// Switches the town screen's child windows over to this one, with the accept area hidden.
    void OpenCutScene();
    void HideCutScene();
    void ShowDialoguePanel();
    void HideDialoguePanel(bool immediately);
    bool IsDialoguePanelShown() const { return _isDialoguePanelShown; }

    /// Types out the text of `textKey`, with the speaker's name on that side.
    void ShowDialogText(const std::string& characterName, const std::string& textKey,
                        DialogueNamePosition namePosition);
    void ShowAcceptButton(Action acceptButtonClick);
    void HideAcceptButton();
    /// A tap: while the text appears it shows all of it; after that it runs what waits for the tap. False when
    /// nothing took the tap.
    bool OnAcceptedButtonClick();
    void AcceptButtonClick() { OnAcceptedButtonClick(); }
    void OnSkipButtonClick();
    /// Takes the skip button away while a window that the cutscene opens over the dialogue, such as the question of
    /// the player's name, waits for the player, and then brings it back as it was.
    void SetSkipAside(bool aside);

    void PlayDialogueAnimation(const std::string& dialogueObjectName, DialogueObjectActionType type,
                               const std::string& actionValue);
    /// The dialogue object of that name, made from its template the first time; none when there is no template.
    Ref<BaseDialogueGameObject> GetDialogueGO(const std::string& dialogueObjectName);
    void ChangeDialogueSprite(const std::string& dialogueObjectName, DialogueGameObjectSpriteType spriteType,
                              const std::string& spriteName);
    /// False for a name that was never used; that makes no object.
    bool IsAnimationPlaying(const std::string& dialogueObjectName) const;
    static std::string GetLocalizedCharacterName(const std::string& character);
    void SetNameText(const std::string& character, DialogueNamePosition namePosition);
    void HideAllDialogueObjects();
    void ClearDialogueObjects();

    /// One typing step: the text gets one letter more, its colours kept.
    void ShowTextAnimation();

    /// Shown at the end of the one text that `showFlag` marks.
    Ref<SceneObject> FlagObj;
    /// The segments of the current text, in order, and their colours; an empty colour is none.
    std::map<int, std::string> intToText;
    std::map<int, std::string> intToColor;
    /// The segments already typed in full.
    std::vector<std::string> currentText;
    /// The current text, translated and with the player's words put in.
    std::string dialogText;
    /// How many letters, tags not counted, the typing shows.
    int showCharIndex = 0;
    /// Seconds between two typing steps.
    float showDialogTextSpeed = 0.01f;
    Ref<SceneObject> skipButton;
    /// Fixed portraits of an older layout; hidden when the window closes.
    Ref<engine::Image> characterImage, secondCharacterImage, backImage;
    Ref<engine::Text> characterNameTextElement;
    Ref<engine::Text> characterNameRightTextElement;
    Ref<engine::Text> dialogueTextElement;
    Ref<SceneObject> goCharacterNameLeft, goCharacterNameRight;
    Ref<SceneObject> goAcceptButton;
    Ref<SceneObject> dialogueObjectsRoot;
    /// Shows and hides the panel.
    Ref<UIElementBaseAnimation> dialogueAnimation;
    /// The running tween of the visible letters.
    engine::Tween dialogueTweeneer;

protected:
    void CreateWindow() override;

private:
    void SplitIntoSegments(const std::string& text);
    void AddSegment(std::string text, std::string colour);
    void ScheduleTextStep();
    std::string TypedText() const;

    bool _isDialoguePanelShown = false;
    bool _skipAside = false;
    bool _skipShownBefore = false;
    Ref<UIDialogueBubble> _dialogueBubble;
    Action _acceptButtonClick;
    engine::OrderedMap<std::string, Ref<BaseDialogueGameObject>> _dialogueObjects;
    /// Counts the texts shown, so that the typing steps of an earlier text stop.
    int _textVersion = 0;
};
