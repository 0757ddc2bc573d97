/*
 * Update polls until the target is active, then checks the set-up once: an empty startAnim is
 * logged straight away, an empty idleAnim only after animDuration seconds.
 */
#include "ui/widgets/UICharacterController.h"

#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(UICharacterController, Component);

void UICharacterController::Describe(TypeBuilder<UICharacterController>& type)
{
    ENGINE_FIELDS(type, startAnim, idleAnim, tergetObj, animDuration, animationName, scaleTime);
}

void UICharacterController::OnStart()
{
    Log("UICharacterController is a placeholder");
    if (!tergetObj)
        Log("Not Assigned tergetObj");
    activObj = true;
}

void UICharacterController::Update()
{
    if (!activObj || !tergetObj || !tergetObj->IsActiveSelf())
        return;
    // Cleared before the check, since Update would otherwise repeat the log or start another
    // routine every frame.
    activObj = false;
    if (startAnim.empty())
        Log("Fill in the field startAnim");
    else
        StartRoutine(CheckIdleAnimation());
}

Routine UICharacterController::CheckIdleAnimation()
{
    co_await Seconds(animDuration);
    if (idleAnim.empty())
        Log("Fill in the field idleAnim");
}
