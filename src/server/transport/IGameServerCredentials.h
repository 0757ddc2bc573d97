#pragma once

#include <string>

/// Which credential a request carries.
enum class GameServerAuthType { Device, Facebook, Bearer, Session };

/// Whatever can authorise a request.
class IGameServerCredentials {
public:
    virtual ~IGameServerCredentials() = default;

    virtual bool IsAuthorized(GameServerAuthType authType) const = 0;
    /// The whole value of the Authorization header, or empty. Never log it.
    virtual std::string GetAuthorizationString(GameServerAuthType authType) const = 0;
};
