#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// The strip that shows how far the quest of the day has come.
class UIDailyQuestSliderPanel : public Component {
public:
    void UpdateDailyQuestIcon() { Pending(); }
    Routine UpdateDailyQuestStatsStep0()
    {
        Pending();
        co_return;
    }
};
