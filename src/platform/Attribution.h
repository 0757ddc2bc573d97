#pragma once

#include "platform/Service.h"
#include "platform/StandIn.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The service that ties an install to the campaign that brought it.
class Attribution : public Service<Attribution> {
public:
    static std::unique_ptr<Attribution> MakeDefault();

    /// Begins to report this install under the game's token; a sandbox keeps the reports apart from real ones.
    /// Later calls are ignored.
    virtual void Start(const std::string& appToken, bool sandbox) = 0;
    virtual bool IsStarted() const = 0;

    /// The service's id of this install, the same in every run.
    virtual std::string InstallId() = 0;
    virtual void SetReferrer(const std::string& referrer) = 0;

    /// One event of the game's account with the service, under its token.
    struct Event {
        std::string token;
        /// The amount and its currency code, for a purchase.
        std::optional<std::pair<double, std::string>> revenue;
        std::string transactionId;
    };
    /// Sends the event; the service answers nothing.
    virtual void TrackEvent(const Event& event) = 0;
};

/// Reports to nobody: it makes up an install id and remembers it, and keeps the events it is sent for tests to read.
/// With `outcome` other than `Succeed` the events go nowhere, as when the service is unreachable.
class DesktopAttribution : public Attribution {
public:
    std::string InstallId() override;
    void SetReferrer(const std::string&) override {}
    void Start(const std::string&, bool) override { started = true; }
    bool IsStarted() const override { return started; }
    void TrackEvent(const Event& event) override;

    Outcome outcome = Outcome::Succeed;
    std::vector<Event> events;

private:
    bool started = false;
};

} // namespace platform
