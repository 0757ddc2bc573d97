/*
 * Records analytics events in memory and in the log, or refuses them by throwing.
 */
#include "platform/MobileAnalytics.h"

#include "engine/base/Log.h"

#include <stdexcept>

namespace platform {

std::unique_ptr<MobileAnalytics> MobileAnalytics::MakeDefault()
{
    return std::make_unique<DesktopMobileAnalytics>();
}

void DesktopMobileAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    // Checked first, so that a refused event reaches neither the log nor `events`.
    if (outcome != Outcome::Succeed)
        throw std::runtime_error("the analytics service took no event");
    engine::Log("[MobileAnalytics] {} with {} parameters", name, parameters.size());
    events.push_back({name, parameters});
}

} // namespace platform
