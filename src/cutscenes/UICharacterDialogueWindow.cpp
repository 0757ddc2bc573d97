/*
 * Runs the dialogue panel: typed text, name plates, portraits and the tap area. `ShowDialogText`
 * cuts the translated text into coloured segments and starts two processes that together decide
 * what is seen: delayed calls of `ShowTextAnimation`, which put a growing part of the text into
 * the element, and a tween that raises the element's limit of visible characters. `_textVersion`
 * ties the delayed calls to their text. A tap ends a running tween first; a later one runs the
 * stored callback. Portrait objects are made on first use, kept by name, and destroyed when the
 * window closes.
 */
#include "cutscenes/UICharacterDialogueWindow.h"

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "content/localization/TextUtils.h"
#include "content/references/AssetDataBase.h"
#include "core/InvokeHelper.h"
#include "core/KelpConstants.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/bubbles/UIDialogueBubble.h"
#include "cutscenes/dialogue/BaseDialogueGameObject.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/screens/helper/Character.h"
#include "town/characters/BaseCharacter.h"
#include "ui/animation/UIElementBaseAnimation.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>
#include <cctype>

using namespace engine;

ENGINE_TYPE(UICharacterDialogueWindow, UIBaseWindow);

namespace {

constexpr char ColourOpen[] = "<color=";
constexpr char ColourClose[] = "</color>";
/// What the speaker's bubble says while the panel shows the words.
constexpr char SpeakingBubbleText[] = "...";

/// Every piece between the separators, empty ones kept.
std::vector<std::string> Split(const std::string& text, std::string_view separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string::npos; start = found + separator.size())
        pieces.push_back(text.substr(start, found - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// The closing tag is added to whatever part is passed in, so a half-typed word is still
// well-formed: "y" in "red" gives "<color=red>y</color>".
std::string GetColoredText(const std::string& text, const std::string& colour)
{
    return colour.empty() ? text : ColourOpen + colour + ">" + text + ColourClose;
}

std::string Lowered(std::string text)
{
    // The parameter is `unsigned char` because `std::tolower` is undefined for negative values,
    // which a plain `char` may hold for bytes outside ASCII.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void UICharacterDialogueWindow::Describe(TypeBuilder<UICharacterDialogueWindow>& type)
{
    ENGINE_REQUIRED(type, FlagObj, skipButton, characterNameTextElement, characterNameRightTextElement,
                    dialogueTextElement, goCharacterNameLeft, goCharacterNameRight, goAcceptButton, dialogueObjectsRoot,
                    dialogueAnimation);
    ENGINE_FIELDS(type, showDialogTextSpeed, characterImage, secondCharacterImage, backImage);
    ENGINE_METHODS(type, AcceptButtonClick, OnSkipButtonClick);
}

void UICharacterDialogueWindow::CreateWindow()
{
    UIBaseWindow::CreateWindow();
    FlagObj->SetActive(false);
    HideDialoguePanel(true);
}

void UICharacterDialogueWindow::OpenWindow()
{
    Log("{} openwindow", Type().Name());
    // Hides the current NPC of the game while the dialogue is open; `CloseWindow` shows it again.
    if (GameController::HasInstance())
        if (const Ref<Character> npc = GameController::Instance()->currentNPC)
            npc->HideNow();
    UIBaseWindow::OpenWindow();
}

void UICharacterDialogueWindow::CloseWindow()
{
    for (const Ref<Image>& image : {characterImage, secondCharacterImage})
        if (image)
            image->Owner()->SetActive(false);
    UIBaseWindow::CloseWindow();
    if (GameController::HasInstance())
        if (const Ref<Character> npc = GameController::Instance()->currentNPC)
            npc->ShowNow();
    // Comes before `ClearDialogueObjects`, because hiding the panel also sends a hide action to
    // the objects still in the map.
    HideDialoguePanel(true);
    FlagObj->SetActive(false);
    ClearDialogueObjects();
}

bool UICharacterDialogueWindow::IsHeldOpen() const
{
    return IsWindowVisible() && ActionManager::IsRunning();
}

Ref<UIDialogueBubble> UICharacterDialogueWindow::DialogueBubble()
{
    // The bubble is kept once found. Until the town screen exists the result is empty, and the
    // next call looks again.
    if (!_dialogueBubble)
        if (const auto town = UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI))
            _dialogueBubble = town->dialogueBubble;
    return _dialogueBubble;
}

void UICharacterDialogueWindow::OpenCutScene()
{
    SwitchWindow(nameId);
    Log("nameid = {}", nameId);
    goAcceptButton->SetActive(false);
}

void UICharacterDialogueWindow::HideCutScene()
{
    HideDialoguePanel(true);
    CloseWindow();
}

void UICharacterDialogueWindow::ShowDialoguePanel()
{
    dialogueAnimation->ShowElement(UIAnimationMode::Force);
    // Records what was asked for, not that the animation has ended.
    _isDialoguePanelShown = true;
}

void UICharacterDialogueWindow::HideDialoguePanel(bool immediately)
{
    dialogueAnimation->HideElement(immediately ? UIAnimationMode::Immediate : UIAnimationMode::Force);
    HideAllDialogueObjects();
    _isDialoguePanelShown = false;
}

void UICharacterDialogueWindow::ShowDialogText(const std::string& characterName, const std::string& textKey,
                                               DialogueNamePosition namePosition)
{
    // The bubble is optional: without a game, a speaker of that name or a town screen, the panel
    // still shows the text.
    if (GameController::HasInstance())
        if (const Ref<BaseCharacter> speaker = GameController::Instance()->GetCharacterByName(characterName))
            if (const Ref<UIDialogueBubble> bubble = DialogueBubble())
                bubble->Show(speaker, SpeakingBubbleText);
    SetNameText(characterName, namePosition);

    const std::string text = TextUtils::ReplaceDialogueTextByUserInput(Language::Get(textKey, "Dialogues"));
    dialogueTextElement->SetText("");
    dialogueTextElement->SetText(text);
    // The tween below starts from the element's current limit, so this zero makes each text appear
    // from its first letter.
    dialogueTextElement->SetVisibleCharacters(0);

    dialogText = text;
    // The first step already shows one letter, so the count starts at 1.
    showCharIndex = 1;
    // The three containers must be empty before the split: `AddSegment` takes its key from the
    // size of `intToText`, and leftover entries in `currentText` would make the typing skip
    // segments of the new text.
    intToText.clear();
    intToColor.clear();
    currentText.clear();
    SplitIntoSegments(text);

    // The typing and the letters of an earlier text would race this one's.
    ++_textVersion;
    dialogueTweeneer.Kill();
    ScheduleTextStep();
    // Counts bytes, tags included, so the limit ends at or above the number of letters to show.
    // "Hi <color=red>you</color>!" has 26 bytes and 7 letters: the tween runs from 0 to 26 in 0.52
    // seconds.
    const int length = static_cast<int>(text.size());
    // The tween's callback captures this reference and not the window, and tests it on each call
    // in case the element has gone.
    const Ref<Text> element = dialogueTextElement;
    dialogueTweeneer = Tweens::Count(element, element->VisibleCharacters(), length,
                                     static_cast<float>(length) * RevealSecondsPerCharacter, [element](int count) {
                                         if (element)
                                             element->SetVisibleCharacters(count);
                                     });
    dialogueTweeneer.Play();
}

// Segments alternate between plain and coloured text. "Hi <color=red>you</color>!" splits at the
// opening tag into "Hi " and "red>you</color>!", and ends as segment 0 "Hi " without colour, 1
// "you" in "red" and 2 "!" without colour. A text that starts with a tag gets an empty segment 0.
void UICharacterDialogueWindow::SplitIntoSegments(const std::string& text)
{
    const std::vector<std::string> pieces = Split(text, ColourOpen);
    AddSegment(pieces.front(), "");
    for (size_t i = 1; i < pieces.size(); ++i) {
        const std::vector<std::string> parts = Split(pieces[i], ColourClose);
        const std::vector<std::string> tag = Split(parts.front(), ">");
        // Fewer than two parts means that no ">" follows the colour; the opening mark, which the
        // split took away, is put back in front.
        if (tag.size() < 2) {
            // A tag that never closes is typed as it stands.
            Log("A colour tag without its end in the dialogue text \"{}\"", text);
            AddSegment(ColourOpen + pieces[i], "");
            continue;
        }
        AddSegment(tag[1], tag[0]);
        // Without "</color>" there is one part, and nothing follows the coloured segment. With the
        // tag at the very end, the second part is empty and still becomes a segment.
        if (parts.size() == 2)
            AddSegment(parts[1], "");
    }
}

void UICharacterDialogueWindow::AddSegment(std::string text, std::string colour)
{
    // Keys run from 0 without gaps and both maps get the same key; `TypedText` relies on this when
    // it uses an index in `currentText` as a key for the colour.
    const int key = static_cast<int>(intToText.size());
    intToText[key] = std::move(text);
    intToColor[key] = std::move(colour);
}

void UICharacterDialogueWindow::ScheduleTextStep()
{
    InvokeHelper::Invoke(
        [self = Ref(this), version = _textVersion] {
            if (self && self->_textVersion == version)
                self->ShowTextAnimation();
        },
        showDialogTextSpeed);
}

std::string UICharacterDialogueWindow::TypedText() const
{
    std::string typed;
    for (size_t i = 0; i < currentText.size(); ++i)
        typed += GetColoredText(currentText[i], intToColor.at(static_cast<int>(i)));
    return typed;
}

// Finds the segment in which letter number `showCharIndex` falls, moving fully typed ones to
// `currentText` on the way. With the segments "Hi ", "you" in red and "!", count 4 moves "Hi "
// over, leaves 1 letter for "you" and shows "Hi <color=red>y</color>". At count 7 "you" moves over
// too, "!" is shown in full, and no further step is scheduled.
void UICharacterDialogueWindow::ShowTextAnimation()
{
    // An empty text ends here without touching `showFlag`, so the mark stays for the next text.
    if (dialogText.empty())
        return;
    const int lastKey = intToText.empty() ? -1 : intToText.rbegin()->first;
    for (const auto& [key, segment] : intToText) {
        dialogueTextElement->SetText("");
        // Already in `currentText`, and so counted in `sum` below.
        if (key < static_cast<int>(currentText.size()))
            continue;
        int sum = 0;
        for (const std::string& typed : currentText)
            sum += static_cast<int>(typed.size());
        const int length = static_cast<int>(segment.size());
        // The comparison is strict: a segment whose last letter has just been typed stays the
        // current one for this step and moves over in the next.
        if (sum + length < showCharIndex) {
            currentText.push_back(segment);
            continue;
        }
        const int shown = showCharIndex - sum;
        dialogueTextElement->SetText(TypedText() + GetColoredText(segment.substr(0, shown), intToColor.at(key)));
        // Only the last segment can end the typing here; when an earlier one is complete, another
        // step is needed to go on to the next.
        if (key == lastKey && shown >= length) {
            if (std::exchange(showFlag, false))
                FlagObj->SetActive(true);
        } else {
            ScheduleTextStep();
            ++showCharIndex;
        }
        return;
    }
    // A text that ends with a colour tag ends with an empty segment, which the walk passes by: the whole text stays,
    // and the typing is over.
    dialogueTextElement->SetText(TypedText());
    if (std::exchange(showFlag, false))
        FlagObj->SetActive(true);
}

void UICharacterDialogueWindow::ShowAcceptButton(Action acceptButtonClick)
{
    goAcceptButton->SetActive(true);
    _acceptButtonClick = std::move(acceptButtonClick);
}

void UICharacterDialogueWindow::HideAcceptButton()
{
    goAcceptButton->SetActive(false);
    _acceptButtonClick = nullptr;
}

bool UICharacterDialogueWindow::OnAcceptedButtonClick()
{
    // A tap during the reveal is used up by ending the tween, so the waiting callback needs
    // another tap.
    if (dialogueTweeneer.IsPlaying()) {
        dialogueTweeneer.Complete();
        return true;
    }
    if (_acceptButtonClick) {
        // Runs from a copy, so the callback may itself call `HideAcceptButton`, which clears the
        // member, without destroying the function being run.
        const Action callback = _acceptButtonClick;
        callback();
        HideAcceptButton();
        return true;
    }
    // With no callback stored, a visible accept area still takes the tap and hides.
    if (!goAcceptButton->IsActive())
        return false;
    HideAcceptButton();
    return true;
}

void UICharacterDialogueWindow::OnSkipButtonClick()
{
    ActionManager::SkipDialogActions();
}

void UICharacterDialogueWindow::SetSkipAside(bool aside)
{
    // A repeated call must not get further: a second `true` would read the button that is already
    // hidden and lose the state to restore.
    if (aside == _skipAside)
        return;
    _skipAside = aside;
    if (aside)
        _skipShownBefore = skipButton->IsActiveSelf();
    // Going aside hides the button in any case; coming back shows it only if it was active before.
    skipButton->SetActive(!aside && _skipShownBefore);
}

void UICharacterDialogueWindow::PlayDialogueAnimation(const std::string& dialogueObjectName,
                                                      DialogueObjectActionType type, const std::string& actionValue)
{
    // Makes the object if it is not there yet; for a name without a template the action is
    // dropped.
    if (const Ref<BaseDialogueGameObject> object = GetDialogueGO(dialogueObjectName))
        object->DoAction(type, actionValue);
}

Ref<BaseDialogueGameObject> UICharacterDialogueWindow::GetDialogueGO(const std::string& dialogueObjectName)
{
    // An entry whose object no longer exists counts as missing, and its place in the map is filled
    // with a new object below.
    if (const auto found = _dialogueObjects.find(dialogueObjectName); found != _dialogueObjects.end() && found->second)
        return found->second;
    const auto source = ResourceManager::GetResource<BaseDialogueGameObject>(std::string(DialogueObjectsFolder) + "/" +
                                                                             dialogueObjectName);
    if (!source) {
        Log("There is no dialogue object \"{}\"", dialogueObjectName);
        return {};
    }
    const Ref<BaseDialogueGameObject> object = Instantiate(source, dialogueObjectsRoot);
    _dialogueObjects[dialogueObjectName] = object;
    dialogueObjectsRoot->SetActive(false);
    dialogueObjectsRoot->SetActive(true);
    return object;
}

void UICharacterDialogueWindow::ChangeDialogueSprite(const std::string& dialogueObjectName,
                                                     DialogueGameObjectSpriteType spriteType,
                                                     const std::string& spriteName)
{
    // Comes before the portraits are loaded, so the object is made even when they turn out to be
    // missing.
    const Ref<BaseDialogueGameObject> object = GetDialogueGO(dialogueObjectName);
    if (!object)
        return;
    const auto portraits = AssetBundlesLoader::GetResourceAsset<GameObjectDataBase>(
        KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, PortraitsFolder, PortraitsFolder, "asset", false);
    if (!portraits) {
        Log("The dialogue portraits are missing");
        return;
    }
    object->ChangeCharacterImage(spriteType, portraits->GetAsset(spriteName));
}

bool UICharacterDialogueWindow::IsAnimationPlaying(const std::string& dialogueObjectName) const
{
    const auto found = _dialogueObjects.find(dialogueObjectName);
    return found != _dialogueObjects.end() && found->second && found->second->IsActionPlaying();
}

std::string UICharacterDialogueWindow::GetLocalizedCharacterName(const std::string& character)
{
    // Keys are in lower case, so "Baker" and "baker" both look up "CharacterName.baker".
    return Language::Get("CharacterName." + Lowered(character), "Dialogues");
}

void UICharacterDialogueWindow::SetNameText(const std::string& character, DialogueNamePosition namePosition)
{
    const bool left = namePosition == DialogueNamePosition::Left;
    // For a position that is neither left nor right, both plates keep their text and visibility.
    if (!left && namePosition != DialogueNamePosition::Right)
        return;
    (left ? characterNameTextElement : characterNameRightTextElement)->SetText(GetLocalizedCharacterName(character));
    goCharacterNameLeft->SetActive(left);
    goCharacterNameRight->SetActive(!left);
}

void UICharacterDialogueWindow::HideAllDialogueObjects()
{
    for (const auto& [name, object] : _dialogueObjects)
        if (object)
            object->DoAction(DialogueObjectActionType::Hide, "");
}

void UICharacterDialogueWindow::ClearDialogueObjects()
{
    for (const auto& [name, object] : _dialogueObjects)
        if (object)
            Destroy(object->Owner());
    // Forgets the names as well, so the next use of one makes a new object from its template.
    _dialogueObjects.clear();
}
