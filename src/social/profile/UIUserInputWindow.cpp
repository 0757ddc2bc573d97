/*
 * Runs a one-line text entry and reports its outcome to the callback given at opening.
 * CreateWindow wires the input field: a change refreshes the submit button and the character
 * count, and a validator judges typed characters one by one. Submission by button, Enter or escape
 * takes one path, which strips apostrophes, checks that something is left, reports and closes. The
 * opening without parameters goes through the one with parameters to ask for the player's name.
 */
#include "social/profile/UIUserInputWindow.h"

#include "audio/AudioManager.h"
#include "content/localization/Language.h"
#include "cutscenes/ActionManager.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/GameController.h"
#include "player/StorageController.h"

using namespace engine;

namespace {

constexpr Color InvalidTint{0.5f, 0.5f, 0.5f, 1};
/// The count at the limit, in the palette's red.
constexpr Color FullColor{0xc4 / 255.f, 0x24 / 255.f, 0x38 / 255.f, 1};
constexpr char LengthKey[] = "UserInput.Length";
constexpr char FullSound[] = "typing_full";
constexpr float JumpScale = 0.3f;
constexpr float JumpSeconds = 0.3f;
constexpr int NameLimit = 15;
constexpr char NameKey[] = "name";

} // namespace

ENGINE_TYPE(UIUserInputWindow, UIPopupWindow);

void UIUserInputWindow::Describe(TypeBuilder<UIUserInputWindow>& type)
{
    ENGINE_REQUIRED(type, textElement, inputField, placeHolderElement, buttonImage);
    ENGINE_FIELDS(type, lengthElement);
    ENGINE_METHODS(type, OnSubmitButtonClick, OnClickCloseBtn, OnStartInputs);
}

// The first pattern needs a first character other than a space, so an empty text fails it as well;
// the second finds two or more spaces in a row.
UIUserInputWindow::UIUserInputWindow() : _firstNoSpaceRegex("^[^ ]"), _multipleSpaces("[ ]{2,}") {}

void UIUserInputWindow::CreateWindow()
{
    UIPopupWindow::CreateWindow();
    UpdateSubmitButtonSprite(inputField->GetText());
    inputField->onValueChanged.Add(this, &UIUserInputWindow::UpdateSubmitButtonSprite);
    inputField->onValueChanged.Add(this, &UIUserInputWindow::UpdateLength);
    inputField->onFull.Add(this, &UIUserInputWindow::OnEntryFull);
    // Read before UpdateLength has tinted the text, as afterwards it could be the limit's red.
    if (lengthElement)
        lengthColor = lengthElement->color;
    // The field may call this after the window is gone, so it holds a Ref and then refuses the
    // character.
    inputField->validator = [self = Ref(this)](const std::string& text, int position, char32_t typed) {
        return self ? self->OnValidateInput(text, position, typed) : U'\0';
    };
}

void UIUserInputWindow::OpenPopup(PopupCallback callback, const UserInputPopupParameters& parameters)
{
    UpdateSubmitButtonSprite(inputField->GetText());
    placeHolderElement->SetText(Language::Get("EnterText"));
    textElement->SetText(parameters.Text);
    UIPopupWindow::OpenPopup(std::move(callback), false);
    // The limit goes in before the text, because UpdateLength measures the text against it.
    inputField->characterLimit = parameters.CharacterLimit;
    initialValue = parameters.InitialValue;
    inputField->SetText(initialValue);
    // Called directly as well, since the limit may have changed while the text stayed the same.
    UpdateLength(inputField->GetText());
}

void UIUserInputWindow::OpenPopup()
{
    const Ref<GameController> game = GameController::Instance();
    OpenPopup(
        [](const PopupCallbackParameters& result) {
            // A cast by pointer gives null instead of throwing when the data holds no string.
            const std::string* name = std::any_cast<std::string>(&result.CustomData);
            const Ref<GameController> controller = GameController::Instance();
            if (result.CallbackType == PopupCallbackType::Accepted && name && controller)
                controller->SetUserInput(NameKey, *name);
        },
        UserInputPopupParameters{.Text = Language::Get("UserInput.Prompt"),
                                 .CharacterLimit = NameLimit,
                                 .InitialValue = game ? game->GetUserInput(NameKey).value_or("") : ""});
}

void UIUserInputWindow::Update()
{
    // Also while the window still opens: it runs only while it shows, and once closed no callback is left.
    if (Input::KeyPressed(Key::Enter))
        OnSubmitButtonClick();
}

bool UIUserInputWindow::IsInputValid() const
{
    return !inputField->GetText().empty();
}

char32_t UIUserInputWindow::OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) const
{
    std::u32string candidate = DecodeUtf8(text);
    // The position counts characters, hence the decoding. The clamp keeps the insertion inside the
    // text: position 5 in a text of 3 characters appends.
    candidate.insert(std::clamp<size_t>(charIndex, 0, candidate.size()), 1, addedChar);
    const std::string typed = EncodeUtf8(candidate);
    // The whole text as it would become is tested, not the character alone. A space typed after
    // "Ann " gives two in a row and is refused, and so is one typed before "Ann", which would then
    // lead.
    if (!std::regex_search(typed, _firstNoSpaceRegex) || std::regex_search(typed, _multipleSpaces))
        return U'\0';
    return addedChar;
}

void UIUserInputWindow::UpdateSubmitButtonSprite(const std::string& /*text*/)
{
    const bool valid = IsInputValid();
    buttonImage->color = valid ? Color::White() : InvalidTint;
    // Darkened alone, a coloured button still looks as if it could be pressed.
    buttonImage->grey = !valid;
}

void UIUserInputWindow::UpdateLength(const std::string& text)
{
    if (!lengthElement)
        return;
    const int limit = inputField->characterLimit;
    lengthElement->Owner()->SetActive(limit > 0);
    const int length = Utf8Length(text);
    lengthElement->SetText(Format(Language::Get(LengthKey), length, limit));
    // With a limit of 15, 14 characters keep the text's own colour and 15 turn it red. With a
    // limit of 0 the count is hidden, so its colour does not matter.
    lengthElement->color = length >= limit ? FullColor : lengthColor;
}

void UIUserInputWindow::OnEntryFull()
{
    PlayUiSound(FullSound);
    if (!lengthElement)
        return;
    const Ref<SceneObject> count = lengthElement->Owner();
    // Ends a jump still under way and restores the size, or fast typing at the limit would start
    // the next jump from a scaled count.
    Tweens::Kill(count);
    count->SetLocalScale(Vec3(1));
    Tweens::PunchScale(count, Vec3(JumpScale), JumpSeconds);
}

void UIUserInputWindow::ReplaceSpecialCharacter()
{
    std::string text = inputField->GetText();
    std::erase(text, '\'');
    inputField->SetText(text);
}

void UIUserInputWindow::OnSubmitButtonClick()
{
    // Comes before the check, so that an entry of nothing but apostrophes counts as empty and is
    // not submitted.
    ReplaceSpecialCharacter();
    if (!IsInputValid() || !_callback)
        return;
    Report({PopupCallbackType::Accepted, inputField->GetText()});
    CloseWindow();
}

void UIUserInputWindow::OnClickCloseBtn()
{
    Report({PopupCallbackType::Skip, std::string()});
    UIPopupWindow::CloseWindow();
}

void UIUserInputWindow::OnStartInputs()
{
    inputField->SetText("");
}

void UIUserInputWindow::TryCloseWindowByEscapeButton()
{
    // This is an ordinary submission, so when the entry started empty the check refuses it and the
    // window stays open.
    inputField->SetText(initialValue);
    OnSubmitButtonClick();
}

void UIUserInputWindow::CloseWindow()
{
    UIPopupWindow::CloseWindow();
    // The order matters: the instance is tested before its progress, and the progress before the
    // field read from it.
    if (!StorageController::HasInstance() || !StorageController::Instance()->HasProgress() ||
        StorageController::Instance()->Progress().EverShowInputDialog || !ActionManager::HasInstance())
        return;
    // Until the name dialogue has played, its level steps follow the player's highest level.
    ActionManager::StartAtHighestLevel(ActionManager::Instance()->InputDialogStageLevel7);
}
