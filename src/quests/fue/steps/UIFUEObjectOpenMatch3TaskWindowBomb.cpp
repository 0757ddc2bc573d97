/*
 * Shows the task window's boosters and ends at a booster tap, at the base's close button or when
 * FueShowTime runs out. Each booster tap buys through the task window found by the base and then
 * closes the tutorial.
 */
#include "quests/fue/steps/UIFUEObjectOpenMatch3TaskWindowBomb.h"

#include "engine/reflect/Describe.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"

using namespace engine;

ENGINE_TYPE(UIFUEObjectOpenMatch3TaskWindowBomb, UIFUEObjectTaskWindow);

void UIFUEObjectOpenMatch3TaskWindowBomb::Describe(TypeBuilder<UIFUEObjectOpenMatch3TaskWindowBomb>& type)
{
    ENGINE_FIELDS(type, FueShowTime, isBubbleFlip_st1);
    ENGINE_METHODS(type, OnClickBoosterA, OnClickBoosterB, OnClickBoosterC);
}

void UIFUEObjectOpenMatch3TaskWindowBomb::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    UIFUEObjectTaskWindow::OnOpen(fueWindow);
    // Every ending goes through OnClickCloseButton, which releases the task window only if
    // CompleteWhileVisible succeeds.
    CallLater(FueShowTime, [this] { OnClickCloseButton(); });
}

void UIFUEObjectOpenMatch3TaskWindowBomb::BeforeFirstStage()
{
    // The base calls this just before it switches to stage 0, so the bubble is already turned when
    // it shows.
    TurnBubble(isBubbleFlip_st1);
}

void UIFUEObjectOpenMatch3TaskWindowBomb::OnClickBoosterA()
{
    Log("fue OnClickBoosterA");
    if (taskWindow)
        taskWindow->BuyBoostA();
    OnClickCloseButton();
}

void UIFUEObjectOpenMatch3TaskWindowBomb::OnClickBoosterB()
{
    Log("fue OnClickBoosterB");
    if (taskWindow)
        taskWindow->BuyBoostB();
    OnClickCloseButton();
}

void UIFUEObjectOpenMatch3TaskWindowBomb::OnClickBoosterC()
{
    Log("fue OnClickBoosterC");
    if (taskWindow)
        taskWindow->BuyBoostC();
    OnClickCloseButton();
}
