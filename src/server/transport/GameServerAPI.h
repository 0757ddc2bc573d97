#pragma once

#include "core/MonoSingleton.h"
#include "engine/net/HttpRequest.h"
#include "server/transport/IGameServerCredentials.h"
#include "server/transport/Reply.h"

struct GameServerPostRequest {
    /// Below the version prefix, such as "state.check".
    std::string path;
    Reply callback;
    /// Without it "{}" goes out, unsigned.
    std::optional<std::string> postData;
};

/// A request to the revenue-prediction service, whose body carries its own signature.
struct RavlenPostRequest {
    std::string path;
    Reply callback;
    std::string postData;
};

/// Turns a request into a signed POST to the game server, and its answer into the caller's record. Nothing is retried.
class GameServerAPI : public MonoSingleton<GameServerAPI> {
public:
    /// Made on first use, and kept across scenes.
    static engine::Ref<GameServerAPI> Instance() { return CreateInstance(true); }

    /// Adds the package, the channel and the build number.
    static engine::HttpRequest WithBuildHeaders(const engine::HttpRequest& request);

    /// Hands back the exchange, which its caller may abort: the reply then hears of a failure.
    engine::HttpRequest Post(GameServerPostRequest request, const IGameServerCredentials* credentials,
                             GameServerAuthType authType);
    void PostTestData(GameServerPostRequest request, const IGameServerCredentials* credentials,
                      GameServerAuthType authType);
    void Post(RavlenPostRequest request);

private:
    engine::HttpRequest PostTo(const std::string& baseUrl, GameServerPostRequest request,
                               const IGameServerCredentials* credentials, GameServerAuthType authType);
    engine::HttpRequest Send(const engine::HttpRequest& request, Reply reply);
};
