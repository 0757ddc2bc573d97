#pragma once

#include "engine/base/Event.h"
#include "platform/Service.h"
#include "platform/StandIn.h"
#include <map>
#include <optional>
#include <string>

namespace platform {

ENGINE_ENUM(MessagingStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther);

/// How something that the messaging service was asked to do has ended.
struct MessagingTask {
    enum class State { Running, Completed, Cancelled, Faulted };
    struct Fault {
        std::string message;
        /// Set for the service's own errors.
        std::optional<int> code;
    };

    State state = State::Running;
    std::vector<Fault> faults;
};

/// A message to a topic that the device has subscribed to.
struct CloudMessage {
    std::string from, title, body, channelId, link;
    std::map<std::string, std::string> data;
};

/// The service that sends messages to all devices of a topic.
class CloudMessaging : public Service<CloudMessaging> {
public:
    using TaskCallback = std::function<void(const MessagingTask&)>;

    static std::unique_ptr<CloudMessaging> MakeDefault();

    virtual void CheckAndFixDependencies(std::function<void(MessagingStatus)> done) = 0;
    virtual void Subscribe(const std::string& topic, TaskCallback done) = 0;
    virtual void RequestPermission(TaskCallback done) = 0;

    engine::Event<const std::string&> TokenReceived;
    engine::Event<const CloudMessage&> MessageReceived;
};

/// The desktop stand-in, to which nobody writes.
class DesktopCloudMessaging : public CloudMessaging {
public:
    void CheckAndFixDependencies(std::function<void(MessagingStatus)> done) override;
    void Subscribe(const std::string& topic, TaskCallback done) override;
    void RequestPermission(TaskCallback done) override;

    MessagingStatus status = MessagingStatus::Available;
    Outcome outcome = Outcome::Succeed;
    std::vector<std::string> topics;

private:
    MessagingTask Ending() const;
};

} // namespace platform
