/*
 * Sends JSON bodies by HTTP POST and turns each outcome into one delivery to the caller's Reply.
 * The game-server calls differ only in their base address and meet in PostTo, which adds the
 * build, authorization and signature headers. The revenue request needs none of these and goes
 * straight to Send, which sets the content type and decides what counts as a failure.
 */
#include "server/transport/GameServerAPI.h"

#include "analytics/revenue/RavlenAPISystem.h"
#include "content/ResourceManager.h"
#include "core/KelpConstants.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GeneralSettings.h"
#include "player/save/StringCipher.h"
#include "server/ConstantsNetwork.h"

using namespace engine;

ENGINE_TYPE(GameServerAPI, Component);

HttpRequest GameServerAPI::WithBuildHeaders(const HttpRequest& request)
{
    return request.SetHeader("pkg", AppUtils::GetpkgName())
        .SetHeader("chn", AppUtils::GetCHN())
        .SetHeader("buildNumber", std::to_string(ResourceManager::GetGeneralSettings()->GetBuildNumber()));
}

HttpRequest GameServerAPI::Post(GameServerPostRequest request, const IGameServerCredentials* credentials,
                                GameServerAuthType authType)
{
    return PostTo(ConstantsNetwork::GetBaseURL(), std::move(request), credentials, authType);
}
void GameServerAPI::PostTestData(GameServerPostRequest request, const IGameServerCredentials* credentials,
                                 GameServerAuthType authType)
{
    PostTo(ConstantsNetwork::GetBaseTestURL(), std::move(request), credentials, authType);
}

void GameServerAPI::Post(RavlenPostRequest request)
{
    Send(HttpRequest::Post(RavlenAPISystem::GetRavlenPostUrl() + "/" + request.path, request.postData),
         std::move(request.callback));
}

HttpRequest GameServerAPI::PostTo(const std::string& baseUrl, GameServerPostRequest request,
                                  const IGameServerCredentials* credentials, GameServerAuthType authType)
{
    // Login alone goes to a fixed address from the deployment settings; any other path, such as
    // "state.check", is appended to the base address and the version prefix.
    const std::string url = request.path == "link.login.new"
                                ? KelpConstants::Deployment().fixedLoginUrl
                                : baseUrl + ConstantsNetwork::NEW_API_REQUEST + request.path;
    const HttpRequest post = WithBuildHeaders(HttpRequest::Post(url, request.postData.value_or("{}")));
    // Missing credentials do not stop the request; it goes out without the Authorization header.
    if (credentials)
        post.SetHeader("Authorization", credentials->GetAuthorizationString(authType));
    else
        Log("GameServerAPI :: credentials = null");
    // The HMAC covers exactly the text sent as the body, so the body must not change after this.
    if (request.postData)
        post.SetHeader("X-Signature",
                       StringCipher::ComputeHmac(*request.postData, ConstantsNetwork::GetServerKeyBytes()));
    return Send(post, std::move(request.callback));
}

HttpRequest GameServerAPI::Send(const HttpRequest& request, Reply reply)
{
    return request.SetHeader("Content-Type", "application/json").Send(this, [reply](const HttpRequest& done) {
        // A body of exactly "Not Found" counts as a failure even when the exchange itself
        // succeeded, so the reply gets a fresh record instead of trying to read it.
        const bool noServer = done.Body() == "Not Found";
        if (done.Failed())
            Log("GameServerAPI :: {} failed: {}", done.Url(), done.Error());
        else if (noServer)
            Log("GameServerAPI :: 服务器不存在 =={}", done.IsNetworkError());
        reply.Deliver(done.Body(), done.Failed() || noServer ? std::optional(done.Error()) : std::nullopt);
    });
}
