/*
 * Carries out the dialogue steps of a cutscene: opening and closing the dialogue window, showing
 * and hiding its text panel, and animating or redressing the objects in it. Stored nodes and XML
 * both fill the same action fields. An action's Start looks the window up, keeps it and asks it
 * for a change; Update then polls the window and finishes once the change is over. A missing
 * window holds nothing up, since each Update takes it as done. The window is opened through the
 * town screen, and closing it also releases the camera and brings back the town's default panel.
 */
#include "cutscenes/actions/DialogueActions.h"

#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "cutscenes/blackout/UIBlackoutScreen.h"
#include "cutscenes/bubbles/UIDialogueBubble.h"
#include "engine/reflect/Describe.h"
#include "game/screens/UIGameWindow.h"
#include "town/map/CameraController.h"
#include "ui/animation/UIElementBaseAnimation.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(ShowCutSceneNode, ActionNode);
ENGINE_TYPE(HideCutSceneNode, ActionNode);
ENGINE_TYPE(ShowTextNode, ActionNode);
ENGINE_TYPE(HideTextNode, ActionNode);
ENGINE_TYPE(DialogueAnimationNode, ActionNode);
ENGINE_TYPE(ChangeDialogueSpriteNode, ActionNode);

namespace {

// A node type of this file appears twice, once in the ENGINE_TYPE lines and once here, where it is
// put in the CUT_SCENE group.
const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<ShowCutSceneNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE),
    NodeGroupAttribute::File<HideCutSceneNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE),
    NodeGroupAttribute::File<ShowTextNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE),
    NodeGroupAttribute::File<HideTextNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE),
    NodeGroupAttribute::File<DialogueAnimationNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE),
    NodeGroupAttribute::File<ChangeDialogueSpriteNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE),
};

Ref<UICharacterDialogueWindow> DialogueWindow()
{
    return UIMainController::Instance()->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
}

Ref<UIGameWindow> GameWindow()
{
    return UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
}

/// Opens the window for a cutscene through the town screen, unless it is open or opening.
void OpenCutScene(const Ref<UICharacterDialogueWindow>& window)
{
    // Visible covers a window still on its way open, so a text shown right after the cutscene's
    // opening does not ask for a second one.
    if (window->IsWindowVisible())
        return;
    if (const Ref<UIGameWindow> game = GameWindow())
        game->OpenCutScene();
}

// A missing window or a missing animation counts as not playing, which lets the text actions
// finish instead of waiting for something that cannot end.
bool PanelAnimating(const Ref<UICharacterDialogueWindow>& window)
{
    return window && window->dialogueAnimation && window->dialogueAnimation->IsAnimationPlaying();
}

// The window must not be null here; callers test it first. Only the bubble itself may be missing.
void HideBubble(const Ref<UICharacterDialogueWindow>& window)
{
    if (const Ref<UIDialogueBubble> bubble = window->DialogueBubble())
        bubble->Hide();
}

} // namespace

void ShowCutSceneNode::Describe(engine::TypeBuilder<ShowCutSceneNode>& /*type*/) {}

void HideCutSceneNode::Describe(engine::TypeBuilder<HideCutSceneNode>& /*type*/) {}

void ShowTextNode::Describe(engine::TypeBuilder<ShowTextNode>& type)
{
    ENGINE_FIELDS(type, CharacterName);
    // Text holds a key rather than the line itself, so it is registered apart from the plain
    // fields around it.
    ENGINE_TEXT_KEYS(type, Text);
    ENGINE_FIELDS(type, DialogueId, NamePosition);
}

void HideTextNode::Describe(engine::TypeBuilder<HideTextNode>& /*type*/) {}

void DialogueAnimationNode::Describe(engine::TypeBuilder<DialogueAnimationNode>& builder)
{
    // "type" names a node's kind in a file, so the kind of animation is stored as "actionType".
    ENGINE_FIELDS(builder, dialogueObjectName);
    builder.Field("actionType", &DialogueAnimationNode::type, engine::FieldUse::Plain);
    ENGINE_FIELDS(builder, actionValue);
}

void ChangeDialogueSpriteNode::Describe(engine::TypeBuilder<ChangeDialogueSpriteNode>& type)
{
    ENGINE_FIELDS(type, dialogueObjectName, spriteName, spriteType);
}

// The window

void ActionShowCutScene::Start()
{
    ActionBase::Start();
    engine::Log("20190630 ActionShowCutScene ");
    // Update works on the window kept here and does not look it up again.
    _dialogueWindow = DialogueWindow();
    if (_dialogueWindow)
        OpenCutScene(_dialogueWindow);
}

void ActionShowCutScene::Update()
{
    // A window that nothing opens, with no town screen to open it or closed again under it, is not waited for.
    if (!_dialogueWindow || _dialogueWindow->IsWindowCompletelyOpen() || !_dialogueWindow->IsWindowVisible())
        Finish();
}

void ActionHideCutScene::Start()
{
    ActionBase::Start();
    HideCutScene();
}

void ActionHideCutScene::Update()
{
    // The action lasts until the window has closed entirely, so Finish brings the town's panel
    // back only after the dialogue has left the screen.
    if (!_dialogueWindow || _dialogueWindow->IsWindowCompletelyClosed())
        Finish();
}

void ActionHideCutScene::Finish()
{
    ShowDefaultPanel();
    ActionBase::Finish();
}

// Does the whole closing in one call and does not wait for the window: the town's panel is asked
// for while the window may still be closing. If Start has run already, the hiding is simply asked
// for again.
void ActionHideCutScene::ForceFinish()
{
    ActionBase::ForceFinish();
    HideCutScene();
    ShowDefaultPanel();
}

void ActionHideCutScene::HideCutScene()
{
    _dialogueWindow = DialogueWindow();
    if (_dialogueWindow) {
        HideBubble(_dialogueWindow);
        _dialogueWindow->HideCutScene();
    }
    // The camera is released even when there is no dialogue window, as it would otherwise stay
    // frozen on the cutscene's target.
    if (const Ref<CameraController> camera = CameraController::Instance()) {
        camera->ResetTargetTransform();
        camera->SetFreezed(false);
    }
}

void ActionHideCutScene::ShowDefaultPanel()
{
    if (const Ref<UIGameWindow> game = GameWindow())
        game->ShowDefaultPanel();
}

void ActionHideCutScene::PutAwayLeftovers()
{
    // Only windows made already are looked at: a game that never showed a dialogue has nothing to put away.
    if (!UIMainController::HasInstance())
        return;
    // The lookups below go by name and cast the result, unlike DialogueWindow and GameWindow,
    // which ask for a typed window. Either result may be null and is tested before use.
    const Ref<UIMainController> windows = UIMainController::Instance();
    const Ref<UICharacterDialogueWindow> dialogue =
        windows->GetWindow(UIConstants::WINDOW_CHARACTER_DIALOGUE).As<UICharacterDialogueWindow>();
    const Ref<UIGameWindow> game = windows->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
    // A damaged cutscene, or one whose stages another cutscene replaced, may end with its dialogue open and the
    // town's buttons hidden under it.
    if (dialogue && !dialogue->IsWindowCompletelyClosed()) {
        // A local action serves only to reach HideCutScene, which keeps the window in a member. It
        // is never started, so its Finish does not run and the default panel has to be asked for
        // separately.
        ActionHideCutScene leftover;
        leftover.HideCutScene();
        ShowDefaultPanel();
    }
    // The blinds are checked apart from the dialogue, as either can be left over without the
    // other. Blinds that are already opening are left to finish by themselves.
    if (const Ref<UIBlackoutScreen> blinds = game ? game->blackoutScreen : nullptr;
        blinds && blinds->Owner()->IsActive() && !blinds->IsOpening())
        blinds->Hide();
}

// The text panel

void ActionShowText::Start()
{
    ActionBase::Start();
    _dialogueWindow = DialogueWindow();
    if (!_dialogueWindow)
        return;
    // The order matters: the window is asked to open first, then the panel is shown, then the line
    // is put in it. A panel already on screen from the previous line is kept, so consecutive lines
    // do not replay its entrance.
    OpenCutScene(_dialogueWindow);
    if (!_dialogueWindow->IsDialoguePanelShown())
        _dialogueWindow->ShowDialoguePanel();
    _dialogueWindow->ShowDialogText(CharacterName, Text, NamePosition);
}

void ActionShowText::Update()
{
    // Only the panel's own animation is waited for. With the panel already up and at rest, the
    // action ends at the first Update, whether or not the line has been read.
    if (!PanelAnimating(_dialogueWindow))
        Finish();
}

void ActionShowText::Finish()
{
    engine::Log("Action show text is finished {}", CharacterName);
    ActionBase::Finish();
}

void ActionHideText::Start()
{
    ActionBase::Start();
    _dialogueWindow = DialogueWindow();
    if (!_dialogueWindow)
        return;
    // The bubble is hidden separately, before the panel it accompanies.
    HideBubble(_dialogueWindow);
    _dialogueWindow->HideDialoguePanel(false);
}

void ActionHideText::Update()
{
    if (!PanelAnimating(_dialogueWindow))
        Finish();
}

void ActionHideText::ForceFinish()
{
    ActionBase::ForceFinish();
    // The window is looked up afresh because the member is filled only by Start, and a forced end
    // must work whether or not Start has run.
    const Ref<UICharacterDialogueWindow> window = DialogueWindow();
    // A window still opening, already closing or closed is left alone; only a fully open one has
    // its panel hidden.
    if (!window || !window->IsWindowCompletelyOpen())
        return;
    HideBubble(window);
    window->HideDialoguePanel(false);
}

// Dialogue objects

void ActionDialogueAnimation::Start()
{
    ActionBase::Start();
    _dialogueWindow = DialogueWindow();
    if (_dialogueWindow)
        _dialogueWindow->PlayDialogueAnimation(dialogueObjectName, type, actionValue);
}

void ActionDialogueAnimation::Update()
{
    // The question is asked for this object by name, so another portrait still moving does not
    // hold this action up.
    if (!_dialogueWindow || !_dialogueWindow->IsAnimationPlaying(dialogueObjectName))
        Finish();
}

void ActionChangeDialogueSprite::Start()
{
    ActionBase::Start();
    _dialogueWindow = DialogueWindow();
    if (_dialogueWindow)
        _dialogueWindow->ChangeDialogueSprite(dialogueObjectName, spriteType, spriteName);
    // The picture changes at once, so the action ends within Start, also when there was no window
    // to change.
    Finish();
}

// The action has no fields of its own, so an empty reader is handed to ReadXmlFields, whose result
// is returned unchanged.
bool ActionShowCutScene::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                 const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionHideCutScene::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                 const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionShowText::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                             const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // These XML keys are all lowercase, whereas the stored node uses the members' own spelling:
    // "nameposition" here and NamePosition there fill the same field.
    reader.Field("character", CharacterName)
        .Field("text", Text)
        .Field("dialogueid", DialogueId)
        .Field("nameposition", NamePosition);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionHideText::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                             const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionDialogueAnimation::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                      const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // In XML the kind of animation is read from "type", while the stored node keeps it under
    // "actionType". Both end in the same member, so a change to one format does not carry over to
    // the other.
    reader.Field("dialogueobjectname", dialogueObjectName).Field("type", type).Field("actionvalue", actionValue);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionChangeDialogueSprite::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                         const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("dialogueobjectname", dialogueObjectName)
        .Field("spritename", spriteName)
        .Field("spritetype", spriteType);
    return ReadXmlFields(subtree, stage, reader);
}
