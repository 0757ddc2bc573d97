#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "platform/CloudMessaging.h"

/// Registers the device with the push service and the cloud-messaging service.
class PushMessagingController : public MonoSingleton<PushMessagingController> {
public:
    static void Describe(TypeBuilder<PushMessagingController>& type);

    void OnStart() override;
    void CheckCloudMessaging();
    void StartPushService();
    /// True for a task that has completed.
    static bool LogTaskCompletion(const platform::MessagingTask& task, const std::string& operation);

    bool isEnabledCloudMessaging = false;
    bool isEnabledPushService = false;
    std::string pushAppId;
    /// Unset until the push service has registered the device.
    std::optional<std::string> pushUserId;
    bool isCloudMessagingInitialized = false;

private:
    static void HandleNotificationOpened(const engine::Json&) {}
    static void OnPushPromptResponse(bool accepted);
    void InitCloudMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::CloudMessage& message);

    std::string topic = "TestTopic";
    platform::MessagingStatus dependencyStatus = platform::MessagingStatus::UnavailableOther;
};
