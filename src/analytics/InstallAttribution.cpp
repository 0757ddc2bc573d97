/*
 * Starts the attribution service on enable unless it already runs, so enabling the component again
 * does not start it twice.
 */
#include "analytics/InstallAttribution.h"

#include "engine/reflect/Describe.h"
#include "platform/Attribution.h"

ENGINE_TYPE(InstallAttribution, engine::Component);

void InstallAttribution::Describe(TypeBuilder<InstallAttribution>& type)
{
    ENGINE_FIELDS(type, appToken, sandbox);
}

void InstallAttribution::OnEnable()
{
    if (!platform::Attribution::Current().IsStarted())
        platform::Attribution::Current().Start(appToken, sandbox);
}
