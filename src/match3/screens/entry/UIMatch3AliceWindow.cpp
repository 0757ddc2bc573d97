/*
 * Moves one of two figures in or out; the flag picks the figure, so hiding needs the same value
 * that was used for showing.
 */
#include "match3/screens/entry/UIMatch3AliceWindow.h"

#include "engine/reflect/Describe.h"
#include "ui/animation/UITweenMoveAnimation.h"

using namespace engine;

ENGINE_TYPE(UIMatch3AliceWindow, UIBaseWindow);

void UIMatch3AliceWindow::Describe(TypeBuilder<UIMatch3AliceWindow>& type)
{
    ENGINE_REQUIRED(type, HappyAliceTrans, SadAliceTrans);
}

void UIMatch3AliceWindow::ShowAlice(bool happy)
{
    (happy ? HappyAliceTrans : SadAliceTrans)->ShowElement();
}

void UIMatch3AliceWindow::HideAlice(bool happy)
{
    (happy ? HappyAliceTrans : SadAliceTrans)->HideElement();
}
