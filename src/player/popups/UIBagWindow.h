/*
 * Declares the bag window, which reads its contents anew at each opening.
 */
#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UIBagItem;
class UIDebrisItem;

/// Lists the boosters and props that the player holds.
class UIBagWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIBagWindow>& type);

    // Serves one closing only: CloseWindow uses the callback up, so it has to be set again for
    // each opening.
    void SetCallback(Action onClosed) { callback = std::move(onClosed); }
    void OpenWindow() override;
    void CloseWindow() override;
    void BottonCloseAction();

private:
    void SetBooster();
    void SetProp();
    void DimBackgrounds();

    Ref<UIBagItem> hammer, rocket, rainbow, bombAndRainbow;
    Ref<UIDebrisItem> debrisOne, debrisTwo, debrisThree;
    Ref<SceneObject> prop;
    Ref<engine::RectTransform> grid;
    // Called before the base window closes; may be empty.
    Action callback;
};
