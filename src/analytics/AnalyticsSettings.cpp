/*
 * Describes the analytics settings to the engine field by field and puts the two test switches
 * behind one build check, so a production build ignores both.
 */
#include "analytics/AnalyticsSettings.h"

#include "analytics/tracker/AppTrackerSettings.h"
#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "game/settings/GeneralSettings.h"

ENGINE_TYPE(AnalyticsSettings, engine::Resource);

namespace {

bool IsProductionBuild()
{
    return ResourceManager::GetGeneralSettings()->IsProductionBuild();
}

} // namespace

void AnalyticsSettings::CopNameSettings::Describe(engine::TypeBuilder<CopNameSettings>& type)
{
    ENGINE_FIELDS(type, logEnable);
}

void AnalyticsSettings::SoomlaTraceBackSettings::Describe(engine::TypeBuilder<SoomlaTraceBackSettings>& type)
{
    ENGINE_FIELDS(type, appKey);
}

void AnalyticsSettings::Describe(engine::TypeBuilder<AnalyticsSettings>& type)
{
    ENGINE_FIELDS(type, disable, copNameSettings, _soomlaTraceBackSettings, appTrackerSettings, webAnalyticsUrl);
}

bool AnalyticsSettings::Disable() const
{
    // With `disable` false the general settings are not even looked up.
    return disable && !IsProductionBuild();
}

AnalyticsSettings::CopNameSettings AnalyticsSettings::CopNameBackofficeSettings() const
{
    // Returns a fresh copy; the stored `copNameSettings.logEnable` stays as loaded, so reading
    // that field directly skips the build check.
    return {.logEnable = copNameSettings.logEnable && !IsProductionBuild()};
}
