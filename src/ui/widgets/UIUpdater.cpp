/*
 * Counts a delay down by frame time and runs the stored action each time it drops below zero.
 */
#include "ui/widgets/UIUpdater.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

ENGINE_TYPE(UIUpdater, Component);
ENGINE_TYPE(DailyTimer, UIUpdater);

void UIUpdater::StartUpdater(Action updateAction, float delay)
{
    _updateAction = std::move(updateAction);
    _startDelay = _delay = delay;
    SetEnabled(true);
}

void UIUpdater::StopUpdater()
{
    SetEnabled(false);
    _updateAction = nullptr;
}

void UIUpdater::Update()
{
    _delay -= engine::Time::Delta();
    if (_delay >= 0)
        return;
    // A copy, because the action may stop or restart the updater.
    if (const Action action = _updateAction)
        action();
    // Overshoot is dropped: with a 1 s period, reaching -0.02 still starts a full second again.
    _delay = _startDelay;
}
