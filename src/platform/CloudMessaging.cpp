/*
 * Answers messaging requests locally through AnswerLater, with results drawn from `status` and
 * `outcome`.
 */
#include "platform/CloudMessaging.h"

namespace platform {

std::unique_ptr<CloudMessaging> CloudMessaging::MakeDefault()
{
    return std::make_unique<DesktopCloudMessaging>();
}

void DesktopCloudMessaging::CheckAndFixDependencies(std::function<void(MessagingStatus)> done)
{
    AnswerLater(std::bind_front(std::move(done), status));
}

void DesktopCloudMessaging::Subscribe(const std::string& topic, TaskCallback done)
{
    if (outcome == Outcome::Succeed) {
        topics.push_back(topic);
        // Queued ahead of the answer to `done`. The service is looked up when the call runs, so
        // `this` is not captured.
        AnswerLater([] { Current().TokenReceived.Raise("desktop-token"); });
    }
    // Ending runs now, so a later change of `outcome` does not alter this answer.
    AnswerLater(std::bind_front(std::move(done), Ending()));
}

void DesktopCloudMessaging::RequestPermission(TaskCallback done)
{
    AnswerLater(std::bind_front(std::move(done), Ending()));
}

MessagingTask DesktopCloudMessaging::Ending() const
{
    using enum MessagingTask::State;
    if (outcome == Outcome::Fail)
        return {Faulted, {{"the service is not reachable", 1}}};
    // Only a failure carries a fault; a cancelled task has an empty list.
    return {outcome == Outcome::Cancel ? Cancelled : Completed};
}

} // namespace platform
