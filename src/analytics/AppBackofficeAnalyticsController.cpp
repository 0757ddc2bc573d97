#include "analytics/AppBackofficeAnalyticsController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(AppBackofficeAnalyticsController, engine::Component);

void AppBackofficeAnalyticsController::Describe(engine::TypeBuilder<AppBackofficeAnalyticsController>&) {}

void AppBackofficeAnalyticsController::SetLogEnable(bool /*value*/)
{
    // The older session client would take the switch; nothing sets one.
}
