/*
 * Edits UTF-8 text that a label shows without wrapping. While focused, Update passes typed
 * characters and then editing keys on; edits go through Store, which replaces the text, refreshes
 * the label, moves the caret and only then raises the change event. Focus follows the selection in
 * `Pointers`: OnSelect and OnDeselect react to it, and Focus and Unfocus change it. The caret
 * counts characters, not bytes, from 0 to the text's length.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/Pointers.h"

namespace engine {
namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

} // namespace

ENGINE_TYPE(InputField, Control);

void InputField::Describe(TypeBuilder<InputField>& type)
{
    ENGINE_REQUIRED(type, label);
    ENGINE_FIELDS(type, placeholder, text, characterLimit, caretColor, onValueChanged, onSubmit, onEndEdit, onFull);
    ENGINE_METHODS(type, SetText, Focus);
}

void InputField::SetText(const std::string& value)
{
    // The caret is given the uncut length, which MoveCaret limits: 8 characters with a limit of 5
    // put it at 5.
    Store(characterLimit > 0 ? Utf8Substring(value, 0, characterLimit) : value, Utf8Length(value));
}

void InputField::Focus()
{
    Pointers::Select(Owner());
}

void InputField::OnPointerDown(const PointerEvent& pointer)
{
    Control::OnPointerDown(pointer);
    const Canvas* canvas = Canvas::RootOf(*Owner());
    if (!canvas || !label || !IsInteractable())
        return;
    const Vec4 world(canvas->ScreenToWorld(pointer.position), 1);
    // The letters are drawn `scroll` to the left, so adding it gives a place that compares with
    // the character edges.
    const float x = (glm::inverse(label->Owner()->WorldMatrix()) * world).x + label->scroll;
    const int length = Utf8Length(text);
    int index = 0;
    // The caret goes to the nearer edge: for a character from 10 to 20, a tap at 14 lands before
    // it and one at 16 after it.
    while (index < length && (label->EdgeOfCharacter(index) + label->EdgeOfCharacter(index + 1)) / 2 < x)
        ++index;
    MoveCaret(index);
}

void InputField::OnSelect()
{
    Control::OnSelect();
    focused = true;
    MoveCaret(Utf8Length(text));
}

void InputField::OnDeselect()
{
    Control::OnDeselect();
    // OnDisable clears the flag before it drops the selection, so that deselection raises no
    // `onEndEdit`.
    if (!std::exchange(focused, false))
        return;
    // Without focus this also scrolls the text back to its start.
    MoveCaret(0);
    onEndEdit.Raise(text);
}

void InputField::EndChildren(DrawList& list)
{
    // Shown for the first half of each second since the caret last moved: after a move at 10.0 it
    // is there at 10.3 and gone at 10.7.
    if (!focused || !label || std::fmod(Time::UnscaledNow() - caretMoveTime, BlinkSeconds) > BlinkSeconds / 2)
        return;
    const float height = label->FontSize();
    const Rect bar{label->EdgeOfCharacter(caret) - label->scroll,
                   label->Rectangle().LocalRect().Center().y - height / 2, CaretWidth, height};
    list.Add(bar, label->Owner()->WorldMatrix(), {.tint = caretColor});
}

void InputField::Update()
{
    if (!focused || !IsInteractable())
        return;
    for (const char32_t typed : DecodeUtf8(Input::TypedText()))
        Type(typed);
    // Comes after the typed text, so that Enter in the same frame submits those characters too.
    HandleKeys();
}

void InputField::OnEnable()
{
    Control::OnEnable();
    ShowText();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    focused = false;
    Unfocus();
}

void InputField::Type(char32_t typed)
{
    if (characterLimit > 0 && Utf8Length(text) >= characterLimit) {
        onFull.Raise();
        return;
    }
    // A validator may replace the character, or return 0 to drop it.
    if (const char32_t accepted = validator ? validator(text, caret, typed) : typed)
        Store(EncodeUtf8(DecodeUtf8(text).insert(caret, 1, accepted)), caret + 1);
}

void InputField::HandleKeys()
{
    // At the start of the text this passes -1, which Erase ignores.
    if (Input::KeyTyped(Key::Backspace))
        Erase(caret - 1);
    if (Input::KeyTyped(Key::Delete))
        Erase(caret);
    if (Input::KeyTyped(Key::Left))
        MoveCaret(caret - 1);
    if (Input::KeyTyped(Key::Right))
        MoveCaret(caret + 1);
    if (Input::KeyTyped(Key::Home))
        MoveCaret(0);
    if (Input::KeyTyped(Key::End))
        MoveCaret(Utf8Length(text));
    if (Input::KeyPressed(Key::Enter)) {
        // Submits before giving up focus, so `onSubmit` comes ahead of `onEndEdit`.
        onSubmit.Raise(text);
        Unfocus();
    }
}

void InputField::Erase(int index)
{
    // The caret ends where the character was: in "abc" with the caret at 2, Backspace leaves "ac"
    // and 1, Delete leaves "ab" and 2.
    if (index >= 0 && index < Utf8Length(text))
        Store(EncodeUtf8(DecodeUtf8(text).erase(index, 1)), index);
}

void InputField::Store(std::string value, int newCaret)
{
    const bool changed = value != text;
    text = std::move(value);
    ShowText();
    MoveCaret(newCaret);
    // Last, so that listeners see the new text, label and caret.
    if (changed)
        onValueChanged.Raise(text);
}

void InputField::MoveCaret(int index)
{
    const int length = Utf8Length(text);
    // Callers may pass an index one past either end, as the arrow keys do.
    caret = std::clamp(index, 0, length);
    caretMoveTime = Time::UnscaledNow();
    if (!label)
        return;
    if (!focused) {
        label->scroll = 0;
        return;
    }

    // Scroll no further than the text reaches, and then as little as shows the caret.
    const Rect box = label->Rectangle().LocalRect();
    const float right = box.Max().x - CaretWidth;
    const float edge = label->EdgeOfCharacter(caret);
    // In a box from 0 to 200, `right` is 196. Text that ends at 300 allows a scroll of up to 104,
    // so an older scroll of 150 falls back to that after a deletion.
    const float scroll = std::clamp(label->scroll, std::min(0.f, label->EdgeOfCharacter(0) - box.x),
                                    std::max(0.f, label->EdgeOfCharacter(length) - right));
    // In the same box, a caret at 250 needs a scroll of at least 54 and at most 250.
    label->scroll = std::min(std::max(scroll, edge - right), edge - box.x);
}

void InputField::ShowText()
{
    if (label) {
        // Typed markup must show as plain letters, so that the label's characters match the
        // caret's count.
        label->SetRichText(false);
        label->SetWrap(false);
        label->SetText(text);
    }
    if (placeholder)
        placeholder->SetEnabled(text.empty());
}

void InputField::Unfocus()
{
    // Another object may hold the selection by now, and that must stay.
    if (Pointers::Selected() == Owner())
        Pointers::Select(nullptr);
}

} // namespace engine
