#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"

/// The one way by which the game reports analytics.
class AnalyticsController : public MonoSingleton<AnalyticsController> {
public:
    void NewUserEvent(const std::string& /*eventName*/, int /*step*/) { Pending(); }
};
