#pragma once

#include "ui/windows/UIPopupWindow.h"

#include <regex>

namespace engine {
class Image;
class InputField;
class Text;
} // namespace engine

/// What the opener of the user input window sets.
struct UserInputPopupParameters {
    /// The prompt above the entry.
    std::string Text;
    int CharacterLimit = 0;
    /// Empty for an empty entry.
    std::string InitialValue;
};

/// Asks the player for one line, such as their name, and hands it to the opener as the result's data: `Accepted` with
/// the text on submission, `Skip` with an empty text from the close button. A leading space and two spaces in a row
/// cannot be typed, and apostrophes are taken out when the text is submitted. Beside the entry it counts the
/// characters against the limit, and a character typed beyond the limit makes the count jump.
class UIUserInputWindow : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIUserInputWindow>& type);

    UIUserInputWindow();

    using UIPopupWindow::OpenPopup;
    void OpenPopup(PopupCallback callback, const UserInputPopupParameters& parameters);
    /// Asks for the player's name, which a submission keeps as their name.
    void OpenPopup() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    /// Submits the text that the entry started with.
    void TryCloseWindowByEscapeButton() override;

    void OnSubmitButtonClick();
    void OnClickCloseBtn();
    void OnStartInputs();
    bool IsInputValid() const;
    /// The character to insert, or 0 to refuse it.
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) const;
    void UpdateSubmitButtonSprite(const std::string& text);
    void ReplaceSpecialCharacter();
    /// Shows how many characters the entry holds of how many it takes; at the limit, in red.
    void UpdateLength(const std::string& text);

    void Update() override;

protected:
    void CreateWindow() override;

private:
    void OnEntryFull();

    Ref<engine::Text> textElement;
    Ref<engine::InputField> inputField;
    Ref<engine::Text> placeHolderElement;
    Ref<engine::Image> buttonImage;
    /// The count of characters; optional.
    Ref<engine::Text> lengthElement;
    std::regex _firstNoSpaceRegex;
    std::regex _multipleSpaces;
    std::string initialValue;
    /// The count's own colour, short of the limit.
    engine::Color lengthColor;
};
