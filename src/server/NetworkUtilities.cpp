/*
 * Offers two tests of the network: one asks the device and answers before it returns, the other is
 * a coroutine that sends a request and picks a callback by its outcome.
 */
#include "server/NetworkUtilities.h"

#include "core/KelpConstants.h"
#include "engine/net/HttpRequest.h"
#include "game/settings/DeploymentSettings.h"
#include "platform/Device.h"

void NetworkUtilities::CheckInternetConnection(const std::function<void(bool)>& callback)
{
    CreateInstance(true);
    callback(platform::Device::Current().IsNetworkReachable());
}

// The parameters are taken by value because they must outlive the caller's own while the coroutine
// is suspended.
Routine NetworkUtilities::checkFBConnectable(std::string message, Action successCallback, Action failCallback)
{
    engine::Log("checkFBConnectable:: from = {}", message);
    const auto probe = engine::HttpRequest::Get(KelpConstants::Deployment().probeUrl).Send();
    co_await probe;
    engine::Log("------checkInternetConnection----checkFBConnectable-{}-----", !probe.IsNetworkError());
    if (const Action& callback = probe.IsNetworkError() ? failCallback : successCallback)
        callback();
}
