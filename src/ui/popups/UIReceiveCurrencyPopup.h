#pragma once

#include "engine/tween/Tween.h"
#include "player/SoftCurrencyType.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UICurrencyItem;
class UIGameWindow;

/// Explains how a currency is earned and spent, and leads into a level that pays it. It needs the town screen.
class UIReceiveCurrencyPopup : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIReceiveCurrencyPopup>& type);

    void OpenWindow() override;
    void OnContinueButtonClick();

    /// Set before it is opened.
    SoftCurrencyType currencyType = SoftCurrencyType::Stars;

private:
    /// Pops the parts in one after another, in a second altogether.
    void SetTween();
    void ResetTween();

    Ref<UIGameWindow> gameUI;
    Ref<UICurrencyItem> currencyItem;
    engine::Tween tween;
    std::vector<Ref<engine::Image>> currencyIcons;
    std::vector<Ref<engine::Text>> currencyReceiveTexts;
    std::vector<Ref<engine::Text>> currencyCompleteTasksTexts;
    std::vector<Ref<SceneObject>> toTween;
    float duration = 0.5f;
};
