/*
 * Turns stored cutscene steps into running actions that show bubbles over characters, ask the
 * player for a word, and close or open the blinds. A node's described fields end up in an action,
 * and ReadXml can fill the same action fields from XML instead. Start sets the deadline or finds
 * the window that Update then polls, so Start has to come before Update. Windows are looked up
 * when an action starts, and a missing one shortens or empties the step instead of stopping the
 * cutscene.
 */
#include "cutscenes/actions/ScreenActions.h"

#include "content/localization/Language.h"
#include "content/localization/TextUtils.h"
#include "core/KelpConstants.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "cutscenes/blackout/UIBlackoutScreen.h"
#include "cutscenes/bubbles/UIBubble.h"
#include "cutscenes/bubbles/UIBubbles.h"
#include "cutscenes/bubbles/UIDialogueBubble.h"
#include "cutscenes/bubbles/UIIconsBubble.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "social/profile/UIUserInputWindow.h"
#include "town/characters/BaseCharacter.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(ShowBubbleTextNode, ActionNode);
ENGINE_TYPE(ShowRandomBubbleTextNode, ActionNode);
ENGINE_TYPE(ShowBubbleIconsNode, ActionNode);
ENGINE_TYPE(SetUserStringNode, ActionNode);
ENGINE_TYPE(BlackoutScreenNode, ActionNode);
ENGINE_TYPE(HideBlackoutScreenNode, ActionNode);

namespace {

const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<ShowBubbleTextNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<ShowRandomBubbleTextNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<ShowBubbleIconsNode>(NodeGroupAttribute::GroupConstants::CHARACTER),
    NodeGroupAttribute::File<SetUserStringNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE),
    NodeGroupAttribute::File<BlackoutScreenNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE),
    NodeGroupAttribute::File<HideBlackoutScreenNode>(NodeGroupAttribute::GroupConstants::CUT_SCENE),
};

// Bubble phrases are looked up in this sheet, while the input popup takes its texts from the
// dialogues one, so a key has to sit in the sheet that its action reads.
constexpr char PhrasesSheet[] = "Phrases";
constexpr char DialoguesSheet[] = "Dialogues";

// The window may be missing, so both callers test the result before they reach for its members.
Ref<UIGameWindow> GameWindow()
{
    return UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
}

Ref<UIBlackoutScreen> BlackoutScreen()
{
    const Ref<UIGameWindow> game = GameWindow();
    return game ? game->blackoutScreen : nullptr;
}

/// A phrase with the player's words in its placeholders.
std::string Phrase(const std::string& key)
{
    return TextUtils::ReplaceDialogueTextByUserInput(Language::Get(key, PhrasesSheet));
}

} // namespace

// Nodes

void ShowBubbleTextNode::Describe(engine::TypeBuilder<ShowBubbleTextNode>& type)
{
    ENGINE_FIELDS(type, CharacterName);
    // Only the key is stored; it is resolved when the action starts, so the node holds no text of
    // any one language.
    ENGINE_TEXT_KEYS(type, TextKey);
    ENGINE_FIELDS(type, Duration);
}

std::shared_ptr<ActionBase> ShowBubbleTextNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    // A new action for each call keeps running state such as `_endTime` out of the node, which can
    // therefore be played again.
    const auto action = Make<ActionShowBubbleText>();
    action->CharacterName = CharacterName;
    action->TextKey = TextKey;
    action->Duration = Duration;
    return action;
}

void ShowRandomBubbleTextNode::Describe(engine::TypeBuilder<ShowRandomBubbleTextNode>& type)
{
    ENGINE_FIELDS(type, CharacterName);
    ENGINE_TEXT_KEYS(type, TextKeys);
    ENGINE_FIELDS(type, Duration);
}

std::shared_ptr<ActionBase>
ShowRandomBubbleTextNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    const auto action = Make<ActionShowRandomBubbleText>();
    action->CharacterName = CharacterName;
    // The whole list is handed over, because the draw is made in the action's Start and not here.
    action->TextKeys = TextKeys;
    action->Duration = Duration;
    return action;
}

void ShowBubbleIconsNode::Describe(engine::TypeBuilder<ShowBubbleIconsNode>& type)
{
    ENGINE_FIELDS(type, CharacterName, icons, Duration);
}

std::string ShowBubbleIconsNode::Icons() const
{
    std::string names;
    for (const Icon icon : icons) {
        // The blank goes before each name but the first, so house and meat give "house meat" with
        // no blank at either end. An empty list gives an empty string.
        if (!names.empty())
            names += ' ';
        names += engine::EnumName(icon);
    }
    return names;
}

std::shared_ptr<ActionBase> ShowBubbleIconsNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    const auto action = Make<ActionShowBubbleIcons>();
    action->CharacterName = CharacterName;
    // The action takes its pictures as one string, the form that its XML field also fills, so the
    // list of enum values is flattened here.
    action->Icons = Icons();
    action->Duration = Duration;
    return action;
}

void SetUserStringNode::Describe(engine::TypeBuilder<SetUserStringNode>& type)
{
    // `defaultValue` is the word itself and is stored as it stands, unlike `localizationTextKey`,
    // which is looked up in a sheet.
    ENGINE_FIELDS(type, inputStringKey, defaultValue);
    ENGINE_TEXT_KEYS(type, localizationTextKey);
    ENGINE_FIELDS(type, characterLimit);
}

void BlackoutScreenNode::Describe(engine::TypeBuilder<BlackoutScreenNode>& type)
{
    ENGINE_TEXT_KEYS(type, TextKey);
    ENGINE_FIELDS(type, Duration);
}

void HideBlackoutScreenNode::Describe(engine::TypeBuilder<HideBlackoutScreenNode>& /*type*/) {}

// Bubbles

void ActionBubble::StartWait()
{
    ActionBase::Start();
    // The deadline is a point in time: a start at 10 with a Duration of 2.5 ends at the first
    // Update after 12.5.
    _endTime = engine::Time::Now() + Duration;
    // Has to run before ShowBubble, which finds the character by this name.
    FillCharacterName(CharacterName);
}

// The body stands in this source file, so a new kind of bubble can be instantiated only from here.
// It sets no deadline itself and relies on StartWait having run.
template <class T>
void ActionBubble::ShowBubble(const std::string& text)
{
    // While the story talks, the town's own chatter keeps quiet: a character's idle phrase shows no bubble then.
    const auto stage = Stage();
    const auto dialogue = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
    // Only a character's own stage is silenced. An action of another stage, or of none, still
    // shows its bubble beside an open dialogue.
    if (stage && stage->Owner == ActionStage::StageType::Character && dialogue && dialogue->IsWindowVisible())
        return;
    const Ref<GameController> game = GameController::Instance();
    const Ref<BaseCharacter> character = game ? game->GetCharacterByName(CharacterName) : nullptr;
    const Ref<UIGameWindow> screen = GameWindow();
    // If a piece is missing, `bubble` stays as it was and the wait set by StartWait goes on, so
    // the timing of the step does not depend on the bubble.
    if (character && screen && screen->bubbles)
        bubble = screen->bubbles->ShowBubble<T>(character, text);
}

void ActionBubble::Update()
{
    if (_endTime < engine::Time::Now())
        Finish();
}

// Reached both when the time is up and when a phrase has no text, so HideBubble has to cope with a
// bubble that was never shown.
void ActionBubble::Finish()
{
    ActionBase::Finish();
    HideBubble();
}

void ActionBubble::ForceFinish()
{
    ActionBase::ForceFinish();
    HideBubble();
}

void ActionBubble::HideBubble()
{
    if (bubble)
        bubble->Hide();
    // Dropping the reference makes a second call harmless, for instance when both Finish and
    // ForceFinish run.
    bubble = nullptr;
}

void ActionShowBubbleText::Start()
{
    // Comes before the check of the text, so that the base class has had its Start before a
    // possible Finish.
    StartWait();
    // A key that the language lacks shows as its marker; only a missing table gives no text.
    const std::string text = Language::Get(TextKey, PhrasesSheet);
    if (text.empty()) {
        Finish();
        return;
    }
    // Placeholders are filled only now, so a word that the player gave earlier in the same
    // cutscene already appears.
    ShowBubble<UIDialogueBubble>(TextUtils::ReplaceDialogueTextByUserInput(text));
}

void ActionShowRandomBubbleText::Start()
{
    StartWait();
    // Unlike a phrase without text, an empty list does not end the action: it waits out its
    // Duration with no bubble. The return also keeps the draw from indexing an empty list.
    if (TextKeys.empty())
        return;
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(TextKeys.size())));
    ShowBubble<UIDialogueBubble>(Phrase(TextKeys[index]));
}

void ActionShowBubbleIcons::Start()
{
    StartWait();
    ShowBubble<UIIconsBubble>(Icons);
}

// The player's word

namespace {

/// The dialogue of the cutscene, if one was ever opened, lets its skip button stand aside or brings it back.
void SetDialogueSkipAside(bool aside)
{
    if (!UIMainController::HasInstance())
        return;
    const Ref<UIBaseWindow> window = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_CHARACTER_DIALOGUE);
    // A missing window or one of another type leaves nothing to switch, and the call does nothing.
    if (const auto dialogue = window.As<UICharacterDialogueWindow>())
        dialogue->SetSkipAside(aside);
}

} // namespace

void ActionSetUserString::Start()
{
    ActionBase::Start();
    _userInputWindow = UIMainController::Instance()->GetWindow<UIUserInputWindow>(UIConstants::POPUP_USER_INPUT);
    if (!_userInputWindow) {
        // Nobody to ask: the word is the default.
        OnTextEnter("");
        // The word is stored before the action ends, so whatever follows already finds it.
        Finish();
        return;
    }
    // The skip would end the cutscene behind the question that it asks.
    SetDialogueSkipAside(true);
    // The popup may outlive the action. A weak pointer neither keeps the action alive nor dangles;
    // once it has expired, the cast yields null and the answer is dropped.
    std::weak_ptr<ActionBase> self = weak_from_this();
    // The popup opens with the earlier word, or else with a localized default name. That name is
    // not `defaultValue`, which is stored only if there is neither an entered nor an earlier word.
    _userInputWindow->OpenPopup(
        [self](PopupCallbackParameters result) {
            const auto action = std::static_pointer_cast<ActionSetUserString>(self.lock());
            if (!action)
                return;
            // The pointer form of any_cast gives null instead of throwing when the popup closed
            // without a string, and that counts as an empty entry.
            const std::string* entered = std::any_cast<std::string>(&result.CustomData);
            action->OnTextEnter(entered ? *entered : "");
        },
        UserInputPopupParameters{
            .Text = Language::Get(localizationTextKey, DialoguesSheet),
            .CharacterLimit = characterLimit,
            .InitialValue = GivenWord().empty() ? Language::Get(KelpConstants::USER_INPUT_DEFAULT_NAME, DialoguesSheet)
                                                : GivenWord()});
}

std::string ActionSetUserString::GivenWord() const
{
    const Ref<GameController> game = GameController::Instance();
    // No game and no answer both come back as an empty string, so callers need only one test.
    return game ? game->GetUserInput(inputStringKey).value_or("") : "";
}

void ActionSetUserString::OnTextEnter(const std::string& value)
{
    // The name window of the town may have asked already: a question left without an answer keeps that word.
    const Ref<GameController> game = GameController::Instance();
    if (!game)
        return;
    const std::string given = GivenWord();
    // The entered word wins, then the earlier one, then the default. An empty entry with "Reef"
    // already stored keeps "Reef"; with nothing stored and a default of "Cove" it stores "Cove".
    game->SetUserInput(inputStringKey, !value.empty() ? value : !given.empty() ? given : defaultValue);
}

void ActionSetUserString::Update()
{
    // Waits for the window to be fully closed, not just for the answer, so the next step does not
    // start under a popup that is still leaving.
    if (!_userInputWindow || _userInputWindow->IsWindowCompletelyClosed()) {
        // Undoes the call made in Start. Each way out after the popup has opened needs this, or
        // the dialogue would be left without its skip button.
        SetDialogueSkipAside(false);
        Finish();
    }
}

void ActionSetUserString::ForceFinish()
{
    // Goes through the same order of choice as an empty entry: a word already given survives the
    // skip, and otherwise the default is stored for later texts.
    OnTextEnter("");
    SetDialogueSkipAside(false);
    ActionBase::ForceFinish();
}

// The blinds

void ActionBlackoutScreen::Start()
{
    ActionBase::Start();
    _blackoutScreen = BlackoutScreen();
    // The closing time is added so that the caption gets the full Duration: with 3 seconds and an
    // `animDuration` of 1, a start at 10 ends after 14. Without a screen only the 3 seconds count.
    _endTime = engine::Time::Now() + Duration + (_blackoutScreen ? _blackoutScreen->animDuration : 0);
    if (_blackoutScreen)
        _blackoutScreen->Show(TextKey);
}

void ActionBlackoutScreen::Update()
{
    if (_endTime < engine::Time::Now())
        Finish();
}

void ActionHideBlackoutScreen::Start()
{
    ActionBase::Start();
    _blackoutScreen = BlackoutScreen();
    if (_blackoutScreen)
        _blackoutScreen->Hide();
}

void ActionHideBlackoutScreen::Update()
{
    // Hide switches the screen's owner off once the blinds are open, so an inactive owner is the
    // sign that the opening is done. Without a screen the first Update ends the action.
    if (!_blackoutScreen || !_blackoutScreen->Owner()->IsActive())
        Finish();
}

void ActionHideBlackoutScreen::ForceFinish()
{
    // Blinds that are opening already are left to it.
    if (!ForceFinishWasWaiting())
        return;
    // Looked up afresh, because `_blackoutScreen` is set only by Start, which may not have run.
    const Ref<UIBlackoutScreen> screen = BlackoutScreen();
    // An inactive screen has no closed blinds, and Hide would only play its sound for nothing.
    if (screen && screen->Owner()->IsActive())
        screen->Hide();
}

bool ActionShowBubbleText::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                   const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // These calls only pair XML names with members; the subtree is first handed over in
    // ReadXmlFields, so each field has to be named before that.
    reader.Field("character", CharacterName).Field("textkey", TextKey).Field("duration", Duration);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionShowRandomBubbleText::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                         const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // The element name is the one of the single phrase, but it goes through Items because the
    // target is a list.
    reader.Field("character", CharacterName).Items("textkey", TextKeys).Field("duration", Duration);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionShowBubbleIcons::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                    const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // Read as one string with blanks between the names, the same form that
    // ShowBubbleIconsNode::Icons builds.
    reader.Field("character", CharacterName).Field("icons", Icons).Field("duration", Duration);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionSetUserString::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                  const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("inputstringkey", inputStringKey)
        .Field("defaultvalue", defaultValue)
        .Field("localizationtextkey", localizationTextKey)
        .Field("characterlimit", characterLimit);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionBlackoutScreen::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                   const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // Both names lead to the same member, so a step may give its seconds under either one.
    reader.Field("textkey", TextKey).Field("duration", Duration).Field("time", Duration);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionHideBlackoutScreen::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                                       const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    return ReadXmlFields(subtree, stage, reader);
}
