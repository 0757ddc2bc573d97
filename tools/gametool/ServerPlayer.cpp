// The packaged library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT

#include "gametool/ServerPlayer.h"

#include "engine/data/Crypto.h"

#include <httplib.h>

#include <chrono>

namespace gametool {

struct ServerPlayer::Connection {
    explicit Connection(const std::string& host) : client(host) {}
    httplib::Client client;
};

ServerPlayer::ServerPlayer(const std::string& url, std::string key)
    : connection(std::make_unique<Connection>(url.substr(0, url.size() - 1))), key(std::move(key))
{
    connection->client.set_read_timeout(std::chrono::seconds(15));
    const engine::Json login = Send("link.login", engine::Json::Object({{"token", ""}}));
    tag = login["data"]["usertag"].AsString();
    session = login["data"]["session"].AsString();
}

// Defined where `Connection` is complete, which the `unique_ptr` needs to delete it.
ServerPlayer::~ServerPlayer() = default;

engine::Json ServerPlayer::Send(const std::string& path, const engine::Json& body) const
{
    // Dumped once, so that the signature covers exactly the bytes that are posted.
    const std::string text = body.Dump();
    httplib::Headers headers = {{"X-Signature", engine::ToBase64(engine::HmacSha1(text, key))},
                                {"Authorization", "Session " + session}};
    const auto answer = connection->client.Post("/v2/" + path, headers, text, "application/json");
    return answer ? engine::Json::TryParse(answer->body).value_or(engine::Json::Object()) : engine::Json::Object();
}

} // namespace gametool
