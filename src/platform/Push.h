#pragma once

#include "engine/data/Json.h"
#include "platform/Service.h"
#include "platform/StandIn.h"
#include <map>

namespace platform {

/// The service that delivers a message to this device at a later time.
class Push : public Service<Push> {
public:
    using Callback = std::function<void(const engine::Json& answer)>;

    struct Setup {
        std::string appId;
        /// Runs when the player opens a notification.
        Callback onOpened;
        bool verboseLog = false;
        bool logAsAlerts = false;
        bool promptsByItself = true;
        bool opensLinksInApp = true;
        /// What arrives while the game is in front is an ordinary system notification.
        bool notifiesInForeground = false;
    };

    static std::unique_ptr<Push> MakeDefault();

    virtual void Initialize(Setup setup) = 0;
    virtual void PromptForPermission(std::function<void(bool accepted)> done) = 0;
    /// The token is empty for a device that is not registered.
    virtual void RequestIds(std::function<void(const std::string& userId, const std::string& pushToken)> done) = 0;
    virtual void Post(const engine::Json& record, Callback onSuccess, Callback onFailure) = 0;
    /// Withdraws the notification at that address of the service, by a web request.
    virtual void Delete(const std::string& url, std::function<void(const std::string& reason)> onFailure);
};

/// The desktop stand-in, which keeps what is posted and delivers nothing.
class DesktopPush : public Push {
public:
    void Initialize(Setup value) override { setup = std::move(value); }
    void PromptForPermission(std::function<void(bool)> done) override;
    void RequestIds(std::function<void(const std::string&, const std::string&)> done) override;
    void Post(const engine::Json& record, Callback onSuccess, Callback onFailure) override;
    void Delete(const std::string& url, std::function<void(const std::string&)> onFailure) override;

    /// `Cancel` is a player who refuses the permission.
    Outcome outcome = Outcome::Succeed;
    Setup setup;
    /// The records that wait, by their ids.
    std::map<std::string, engine::Json> scheduled;

private:
    int posted = 0;
};

} // namespace platform
