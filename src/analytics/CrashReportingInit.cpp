/*
 * Asks the crash-reporting service to check its dependencies and starts the default instance only
 * on the answer "available"; any other status is logged.
 */
#include "analytics/CrashReportingInit.h"

#include "engine/reflect/Describe.h"
#include "platform/CrashReporting.h"

ENGINE_TYPE(CrashReportingInit, engine::Component);

void CrashReportingInit::Describe(engine::TypeBuilder<CrashReportingInit>& type)
{
    ENGINE_FIELDS(type, isEnabled);
}

void CrashReportingInit::OnStart()
{
    if (!isEnabled)
        return;
    // The callback captures nothing, so it does not need this component when the status arrives.
    platform::CrashReporting::Current().CheckAndFixDependencies([](const std::string& status) {
        if (status == "available")
            platform::CrashReporting::Current().StartDefaultInstance();
        else
            engine::LogWarning("Could not resolve all crash-reporting dependencies: {}", status);
    });
}
