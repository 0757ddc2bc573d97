#pragma once

#include "core/Basics.h"

/// Starts the crash-reporting service when its object starts, once the service has found what it needs.
class CrashReportingInit : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CrashReportingInit>& type);

    void OnStart() override;

    bool isEnabled = false;
};
