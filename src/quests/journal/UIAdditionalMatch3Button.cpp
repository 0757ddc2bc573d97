/*
 * Shows the next level of one level line and starts it on a click. The number is read and the
 * click handler attached on enabling, so a change of type or key shows once OnEnable runs again.
 */
#include "quests/journal/UIAdditionalMatch3Button.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"

ENGINE_TYPE(UIAdditionalMatch3Button, Component);

void UIAdditionalMatch3Button::Describe(TypeBuilder<UIAdditionalMatch3Button>& type)
{
    ENGINE_FIELDS(type, type, key, button, numberText);
    ENGINE_METHODS(type, OnClickButton);
}

void UIAdditionalMatch3Button::OnEnable()
{
    if (numberText) {
        const auto game = GameController::Instance();
        // Shows -1 when there is no game to ask.
        numberText->SetText(std::to_string(game ? game->GetMatch3Level(key, type) : -1));
    }
    if (button) {
        // An owner that changes the line runs this again; one click must still ask for one start.
        button->onClick.Remove(this, &UIAdditionalMatch3Button::OnClickButton);
        button->onClick.Add(this, &UIAdditionalMatch3Button::OnClickButton);
    }
}

void UIAdditionalMatch3Button::OnDisable()
{
    if (button)
        button->onClick.Remove(this, &UIAdditionalMatch3Button::OnClickButton);
}

void UIAdditionalMatch3Button::OnClickButton()
{
    if (const auto game = GameController::Instance())
        if (const auto screen = game->GameUI)
            screen->OnStartMatch3ButtonClick(type, key);
    // Raised even if no game or screen was there to take the request, so an owner that closes
    // itself on a click still does.
    OnClick.Raise();
}
