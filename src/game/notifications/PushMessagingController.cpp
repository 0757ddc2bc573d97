/*
 * Starts two independent services, each behind its own flag, and keeps what their later answers
 * bring. The push service yields pushUserId, without which
 * NotificationsController::SchedulePushNotifications posts nothing. Cloud messaging goes in two
 * steps: the dependency check must answer Available before the handlers, the topic and the
 * permission are set up, and incoming tokens and messages are just logged.
 */
#include "game/notifications/PushMessagingController.h"

#include "core/KelpConstants.h"
#include "engine/reflect/Describe.h"
#include "game/settings/DeploymentSettings.h"
#include "platform/Push.h"

using namespace engine;
using namespace platform;

ENGINE_TYPE(PushMessagingController, Component);

void PushMessagingController::Describe(TypeBuilder<PushMessagingController>& type)
{
    ENGINE_FIELDS(type, isEnabledCloudMessaging, isEnabledPushService);
}

void PushMessagingController::OnStart()
{
    // Has to come before StartPushService, which hands pushAppId to the service.
    pushAppId = KelpConstants::Deployment().pushAppId;
    if (isEnabledCloudMessaging)
        CheckCloudMessaging();
    if (isEnabledPushService)
        StartPushService();
}

void PushMessagingController::StartPushService()
{
    Push& push = Push::Current();
    push.Initialize({.appId = pushAppId,
                     .onOpened = HandleNotificationOpened,
                     .verboseLog = true,
                     .logAsAlerts = false,
                     .promptsByItself = false,
                     .opensLinksInApp = false,
                     .notifiesInForeground = true});
    push.PromptForPermission(OnPushPromptResponse);
    // The ids arrive later, so self is tested in case this object is gone by then. An empty token
    // means that the device is not registered, and the user id is then not taken.
    push.RequestIds([self = Ref(this)](const std::string& userId, const std::string& pushToken) {
        if (pushToken.empty())
            Log("Push: the device is not registered");
        else if (self)
            self->pushUserId = userId;
    });
}

void PushMessagingController::OnPushPromptResponse(bool accepted)
{
    Log("OnPushPromptResponse: {}", accepted);
}

void PushMessagingController::CheckCloudMessaging()
{
    CloudMessaging::Current().CheckAndFixDependencies([self = Ref(this)](MessagingStatus status) {
        if (!self)
            return;
        self->dependencyStatus = status;
        if (status == MessagingStatus::Available)
            self->InitCloudMessaging();
        else
            Log("Cloud messaging is not used: {}", EnumName(status));
    });
}

void PushMessagingController::InitCloudMessaging()
{
    CloudMessaging& messaging = CloudMessaging::Current();
    // The handlers are added before the subscription and the permission request, so that a token
    // or message that follows from these finds them in place.
    messaging.TokenReceived.Add(this, &PushMessagingController::OnTokenReceived);
    messaging.MessageReceived.Add(this, &PushMessagingController::OnMessageReceived);
    messaging.Subscribe(topic, [](const MessagingTask& task) { LogTaskCompletion(task, "SubscribeAsync"); });
    messaging.RequestPermission([](const MessagingTask& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
    // Set once both requests are made, not once they have succeeded.
    isCloudMessagingInitialized = true;
}

void PushMessagingController::OnTokenReceived(const std::string&)
{
    Log("Cloud messaging: received a registration token");
}

void PushMessagingController::OnMessageReceived(const CloudMessage& message)
{
    Log("Cloud message from: {}, title: {}, body: {}, channel: {}, link: {}", message.from, message.title, message.body,
        message.channelId, message.link);
    for (const auto& [key, value] : message.data)
        Log("  {}: {}", key, value);
}

bool PushMessagingController::LogTaskCompletion(const MessagingTask& task, const std::string& operation)
{
    // A running task is neither logged nor counted as done; a fault without a code is logged by
    // its message alone.
    switch (task.state) {
    case MessagingTask::State::Running: break;
    case MessagingTask::State::Cancelled: Log("{} canceled.", operation); break;
    case MessagingTask::State::Faulted:
        Log("{} encounted an error.", operation);
        for (const MessagingTask::Fault& fault : task.faults)
            Log("{}{}", fault.code ? fmt::format("Error.{}: ", *fault.code) : "", fault.message);
        break;
    case MessagingTask::State::Completed: Log("{} completed", operation); return true;
    }
    return false;
}
