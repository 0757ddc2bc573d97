#pragma once

#include "core/Basics.h"

/// Repeats an action, first one period after it is started; countdown texts run on it.
class UIUpdater : public Component {
public:
    void StartUpdater(Action updateAction, float delay);
    void StopUpdater();

    void Update() override;

private:
    Action _updateAction;
    float _startDelay = 0;
    float _delay = 0;
};

/// The updater of the daily countdowns.
class DailyTimer : public UIUpdater {};
