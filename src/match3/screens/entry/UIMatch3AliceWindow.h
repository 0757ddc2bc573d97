#pragma once

#include "ui/windows/UIBaseWindow.h"

class UITweenMoveAnimation;

/// A figure that looks in from the screen's edge, happy or sad.
class UIMatch3AliceWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIMatch3AliceWindow>& type);

    void ShowAlice(bool happy);
    void HideAlice(bool happy);

private:
    Ref<UITweenMoveAnimation> HappyAliceTrans, SadAliceTrans;
};
