/*
 * Registers the component with no described fields and forwards the log switch.
 */
#include "analytics/AppBackofficeAnalyticsController.h"

#include "analytics/legacy/BackofficeAnalytics.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AppBackofficeAnalyticsController, engine::Component);

void AppBackofficeAnalyticsController::Describe(engine::TypeBuilder<AppBackofficeAnalyticsController>&) {}

void AppBackofficeAnalyticsController::SetLogEnable(bool value)
{
    // Without an instance or a client the value is dropped, not remembered.
    if (HasInstance() && Instance()->analytics)
        Instance()->analytics->SetLogEnabled(value);
}
