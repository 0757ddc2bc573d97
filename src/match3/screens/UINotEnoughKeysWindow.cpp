/*
 * Fills a window's title, description and icon for one currency, and starts a level type that
 * matches it. `currencyType` must be set before `OpenWindow`, which reads it and also fetches
 * `gameUI`, the game window that both buttons then use. The escape button does the same as the
 * close button.
 */
#include "match3/screens/UINotEnoughKeysWindow.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/UIGameWindow.h"
#include "match3/level/Match3Type.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UINotEnoughKeysWindow, UIBaseWindow);

void UINotEnoughKeysWindow::Describe(TypeBuilder<UINotEnoughKeysWindow>& type)
{
    ENGINE_REQUIRED(type, title, description, icon);
    ENGINE_METHODS(type, ButtonContinueAction, ButtonCloseAction);
}

void UINotEnoughKeysWindow::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    gameUI = UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    // The enumerator's name ends the text keys, as in `NotEnoughKeysWindow.Title.Stars`, so
    // renaming one means renaming its keys too.
    const std::string currency = engine::EnumName(currencyType);
    title->SetText(Language::Get("NotEnoughKeysWindow.Title." + currency, "Common"));
    description->SetText(Language::Get("NotEnoughKeysWindow.Description." + currency, "Common"));
    icon->SetSprite(gameUI->currencyController->GetCurrencyItem(currencyType)->GetIcon()->GetSprite());
}

void UINotEnoughKeysWindow::ButtonContinueAction()
{
    if (!IsWindowVisible())
        return;
    CloseWindow();
    if (currencyType == SoftCurrencyType::Stars)
        return gameUI->OnStartMatch3ButtonClick(Match3Type::Default);
    // Stars have returned above. Of the rest, these two lead to additional levels and the others
    // to event levels, with the currency's name passed along.
    const bool additional =
        currencyType == SoftCurrencyType::Materials || currencyType == SoftCurrencyType::BarrelOfHoney;
    gameUI->OnStartMatch3ButtonClick(additional ? Match3Type::Additional : Match3Type::Event,
                                     engine::EnumName(currencyType));
}

void UINotEnoughKeysWindow::ButtonCloseAction()
{
    if (!IsWindowVisible())
        return;
    CloseWindow();
    // Only this way out brings back the default panel; continuing goes on to a level start.
    gameUI->ShowDefaultPanel();
}
