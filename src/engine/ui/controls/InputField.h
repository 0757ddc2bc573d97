#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/Control.h"

namespace engine {

class Text;

/// One line that the player types. It takes keys while it is the selected object. Put its `label` under a `RectMask`.
class InputField : public Control {
public:
    /// Given the text, the caret's place in characters and a typed character; answers what to insert, or 0 for nothing.
    using Validator = std::function<char32_t(const std::string& text, int position, char32_t typed)>;

    static void Describe(TypeBuilder<InputField>& type);

    InputField() { pressedTint = Color::White(); }

    const std::string& GetText() const { return text; }
    /// Cuts the text to the limit, puts the caret at its end and raises `onValueChanged` on a change. The validator is
    /// not asked.
    void SetText(const std::string& value);

    bool IsFocused() const { return focused; }
    void Focus();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;
    void EndChildren(DrawList& list) override;
    void Update() override;

    Ref<Text> label;
    /// Shown while nothing is typed.
    Ref<Text> placeholder;
    /// In characters; 0 for none.
    int characterLimit = 0;
    Validator validator;
    Color caretColor = Color::Black();

    Event<std::string> onValueChanged;
    /// The Enter key.
    Event<std::string> onSubmit;
    /// The field has lost the focus, through Enter or a press elsewhere.
    Event<std::string> onEndEdit;
    /// A character was typed while the text is as long as the limit allows; it was not taken.
    Event<> onFull;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Type(char32_t typed);
    void HandleKeys();
    void Erase(int index);
    void Store(std::string value, int newCaret);
    void MoveCaret(int index);
    void ShowText();
    void Unfocus();

    std::string text;
    int caret = 0;
    double caretMoveTime = 0;
    bool focused = false;
};

} // namespace engine
