/*
 * Fills the popup for the chosen currency, pops its parts in, and on continuing picks the level to
 * start. `currencyType` must be set before `OpenWindow`, which takes the icon and texts from it
 * and keeps the town window for the button. The button then branches on the same currency.
 */
#include "ui/popups/UIReceiveCurrencyPopup.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/level/Match3Type.h"
#include "match3/screens/UIMaxMatch3LevelPopup.h"
#include "quests/journal/JournalController.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIReceiveCurrencyPopup, UIBaseWindow);

void UIReceiveCurrencyPopup::Describe(TypeBuilder<UIReceiveCurrencyPopup>& type)
{
    ENGINE_REQUIRED(type, toTween);
    ENGINE_FIELDS(type, currencyIcons, currencyReceiveTexts, currencyCompleteTasksTexts);
    ENGINE_METHODS(type, OnContinueButtonClick);
}

void UIReceiveCurrencyPopup::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    gameUI = UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    currencyItem = gameUI->currencyController->GetCurrencyItem(currencyType);
    // Four parts get 0.25 seconds each. With no parts the value goes unused, because the loop that
    // reads it doesn't run.
    duration = 1 / static_cast<float>(toTween.size());
    for (const Ref<Image>& icon : currencyIcons)
        icon->SetSprite(currencyItem->GetIcon()->GetSprite());
    // The enum's name is part of the key, so renaming a currency also changes the text that is
    // looked up.
    for (const Ref<Text>& text : currencyReceiveTexts)
        text->SetText(Language::Get("ReceiveCurrencyPopup.Receive." + EnumName(currencyType), "Common"));
    for (const Ref<Text>& text : currencyCompleteTasksTexts)
        text->SetText(Language::Get("ReceiveCurrencyPopup.CompleteTasks." + EnumName(currencyType), "Common"));
    SetTween();
}

void UIReceiveCurrencyPopup::SetTween()
{
    // Starts each opening from hidden parts, even if an earlier pop-in was cut short.
    ResetTween();
    const Sequence popIn = Tweens::NewSequence(this);
    for (const Ref<SceneObject>& part : toTween)
        popIn.Append(Tweens::Scale(part, 1.f, duration));
    tween = popIn;
}

void UIReceiveCurrencyPopup::ResetTween()
{
    // Killed before the scales are set, or a running pop-in could enlarge the parts again.
    tween.Kill();
    for (const Ref<SceneObject>& part : toTween)
        part->SetLocalScale({0, 0, 1});
}

void UIReceiveCurrencyPopup::OnContinueButtonClick()
{
    // A second tap while it closes would queue the level twice.
    if (!IsWindowVisible())
        return;
    ResetTween();
    UIBaseWindow::CloseWindow();
    if (currencyType == SoftCurrencyType::Stars)
        gameUI->OnStartMatch3ButtonClick();
    else if (currencyType != SoftCurrencyType::Materials)
        gameUI->OnStartMatch3ButtonClick(Match3Type::Event, EnumName(currencyType));
    else if (GameController::Instance()->Journal()->UnlockAnyAnimalArea())
        gameUI->OnStartMatch3ButtonClick(Match3Type::Additional, EnumName(currencyType));
    else
        UIMainController::Instance()
            ->GetWindow<UIMaxMatch3LevelPopup>(UIConstants::POPUP_MAX_MATCH3_LEVEL)
            ->OpenWindow("UnlockMaterialMatch3");
}
