#pragma once

#include "engine/data/Crypto.h"
#include "engine/data/Json.h"

#include <httplib.h>

#include <chrono>
#include <string>

/// Another player of the local server, who logs in and signs its requests as the game does.
class ServerPlayer {
public:
    /// `url` ends with a slash; `key` is the server's signing key.
    ServerPlayer(const std::string& url, std::string key) : client(url.substr(0, url.size() - 1)), key(std::move(key))
    {
        client.set_read_timeout(std::chrono::seconds(15));
        const engine::Json login = Send("link.login", engine::Json::Object({{"token", ""}}));
        tag = login["data"]["usertag"].AsString();
        session = login["data"]["session"].AsString();
    }

    /// The whole answer; an empty object when none came or it was unreadable.
    engine::Json Send(const std::string& path, const engine::Json& body) const
    {
        const std::string text = body.Dump();
        httplib::Headers headers = {{"X-Signature", engine::ToBase64(engine::HmacSha1(text, key))},
                                    {"Authorization", "Session " + session}};
        const auto answer = client.Post("/v2/" + path, headers, text, "application/json");
        return answer ? engine::Json::TryParse(answer->body).value_or(engine::Json::Object()) : engine::Json::Object();
    }
    bool Ok(const std::string& path, const engine::Json& body) const
    {
        return Send(path, body)["status"].AsString() == "ok";
    }

    std::string tag;

private:
    mutable httplib::Client client;
    std::string key, session;
};
