#pragma once

#include "engine/data/Json.h"

#include <memory>
#include <string>

namespace gametool {

/// Another player of a local server, who logs in and signs its requests as the game does.
class ServerPlayer {
public:
    /// `url` ends with a slash; `key` is the server's signing key.
    ServerPlayer(const std::string& url, std::string key);
    ServerPlayer(const ServerPlayer&) = delete;
    ~ServerPlayer();

    /// The whole answer; an empty object when none came or it was unreadable.
    engine::Json Send(const std::string& path, const engine::Json& body) const;
    bool Ok(const std::string& path, const engine::Json& body) const
    {
        return Send(path, body)["status"].AsString() == "ok";
    }

    /// What `Authorization: Session ...` carries, for requests sent by other means.
    const std::string& Session() const { return session; }

    std::string tag;

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
    std::string key, session;
};

} // namespace gametool
