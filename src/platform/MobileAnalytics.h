#pragma once

#include "platform/Service.h"
#include "platform/StandIn.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// The phone's own analytics service: named events, bare or with parameters, and the player's user id.
class MobileAnalytics : public Service<MobileAnalytics> {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    static std::unique_ptr<MobileAnalytics> MakeDefault();

    /// The name of the service's own event for a login.
    static constexpr char LoginEvent[] = "login";

    /// May throw when the service refuses the event.
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

/// Keeps what it is told, for tests to read, and writes each event to the log. With `outcome` other than `Succeed`
/// it refuses every event.
class DesktopMobileAnalytics : public MobileAnalytics {
public:
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) override;
    void SetUserId(const std::string& userId) override { this->userId = userId; }

    Outcome outcome = Outcome::Succeed;
    std::vector<Event> events;
    std::string userId;
};

} // namespace platform
