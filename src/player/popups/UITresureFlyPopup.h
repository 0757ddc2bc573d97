#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// Shows the treasure chest of one, two or three wins in a row, and closes by itself.
class UITresureFlyPopup : public UIPopupWindow {
public:
    using UIPopupWindow::OpenPopup;

    static void Describe(TypeBuilder<UITresureFlyPopup>& type);

    void OpenPopup(int winningcount);

private:
    Ref<SceneObject> Position1, Position2, Position3;
    Ref<SceneObject> Lighting, Bomb, Dynamite, Move;
    Ref<engine::Skeleton> treasure;
    Ref<SceneObject> dotweenTreasure;
};
