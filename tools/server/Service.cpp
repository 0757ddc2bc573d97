#include "Service.h"

// The packaged library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <cstring>
#include <thread>

#include "Connections.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "server/ConstantsNetwork.h"

using namespace engine;

namespace {

constexpr char Loopback[] = "127.0.0.1";
constexpr size_t LargestBody = 8 << 20;
/// Values of a body at most. Each takes tens of bytes once read, so that 8 MB of small numbers would take hundreds of
/// megabytes, and a save of as many would again each time it is loaded; the game's saves hold far fewer.
constexpr size_t MostValues = 1'000'000;
/// The desktop Facebook's key, which it signs access tokens with; the first of the two to need it makes it.
constexpr char FacebookKeyFile[] = "facebook.key";

struct SessionExpired {};

/// How long the answer of the request that this thread handles is held back.
thread_local std::chrono::milliseconds answerWait{0};

/// How many values a JSON text holds at most, told without reading it: each but the first follows a comma or begins a
/// list or an object.
size_t ValuesIn(std::string_view text)
{
    size_t values = 1;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            at += c == '\\';
            quoted = c != '"';
        } else {
            quoted = c == '"';
            values += c == ',' || c == '[' || c == '{';
        }
    }
    return values;
}

std::string ReadOrMakeKey(const std::string& path, size_t bytes = 64)
{
    if (!Files::Exists(path))
        Files::Write(path, ToHex(SecureRandomBytes(bytes)), FileAccess::OwnerOnly).OrThrow();
    const std::string key = Files::Read(path).value_or("");
    if (key.empty())
        throw Error("{} is empty or cannot be read", path);
    return key;
}

} // namespace

Service::Service(const std::string& dataFolder, std::chrono::seconds sessionLife)
    : database(dataFolder + "/server.db"),
      accounts(database, sessionLife, ReadOrMakeKey(dataFolder + "/" + FacebookKeyFile, 32)),
      signingKey(ReadOrMakeKey(dataFolder + "/" + ConstantsNetwork::KeyFileName)), http(NewHttpServer())
{
    http->set_payload_max_length(LargestBody).set_tcp_nodelay(true);
    // The library's default would let a second server share the port.
    http->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // A fault of the server itself shows in its log, and the caller sees a server error; memory that ran out may be
    // there again later.
    http->set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr fault) {
            response.body.clear();
            try {
                std::rethrow_exception(fault);
            } catch (const std::bad_alloc&) {
                std::fprintf(stderr, "orvandel-server: %s: out of memory; the request is answered 503\n",
                             request.path.c_str());
                response.status = 503;
                return;
            } catch (const std::exception& error) {
                std::fprintf(stderr, "orvandel-server: %s: %s\n", request.path.c_str(), error.what());
            } catch (...) {
                std::fprintf(stderr, "orvandel-server: %s: an unknown fault\n", request.path.c_str());
            }
            response.status = 500;
        });
    http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.status == 404)
            response.set_content("Not Found", "text/plain");
    });
}

Service::~Service() = default;

void Service::Post(const std::string& name, Handler handler, const std::string& base)
{
    Route(base + name, [this, handler](const std::string& authorization, const Json& body) {
        return handler(Caller(authorization), body);
    });
}

void Service::PostUnsignedFromCaller(const std::string& name, Handler handler)
{
    Route(
        "/v2/" + name,
        [this, handler](const std::string& authorization, const Json& body) {
            return handler(Caller(authorization), body);
        },
        false);
}

AccountId Service::Caller(const std::string& authorization)
{
    const std::optional<AccountId> caller = accounts.ByAuthorization(authorization);
    if (!caller)
        throw SessionExpired();
    return *caller;
}

void Service::PostOpen(const std::string& name, OpenHandler handler)
{
    Route("/v2/" + name, [handler](const std::string&, const Json& body) { return handler(body); });
}

void Service::PostUnsigned(const std::string& name, OpenHandler handler)
{
    Route("/v2/" + name, [handler](const std::string&, const Json& body) { return handler(body); }, false);
}

void Service::Route(const std::string& path, RawHandler handler, bool checkSignature)
{
    http->Post(path, [this, handler, checkSignature](const httplib::Request& request, httplib::Response& response) {
        try {
            const auto signature =
                checkSignature ? std::optional(request.get_header_value("X-Signature")) : std::nullopt;
            answerWait = {};
            // A big answer, such as a save, is not copied on its way.
            response.body =
                Answer(request.body, signature, std::bind_front(handler, request.get_header_value("Authorization")));
            response.set_header("Content-Type", "application/json");
            std::this_thread::sleep_for(std::exchange(answerWait, {}));
        } catch (const Verbatim& verbatim) {
            std::this_thread::sleep_for(std::chrono::seconds(verbatim.silentSeconds));
            response.status = verbatim.status;
            response.set_content(verbatim.body, "application/json");
        }
    });
}

std::string Switch(const std::string& name)
{
    const auto text = Files::Read(DataFolder() + "/switches.json");
    return text ? Json::TryParse(*text).value_or(Json())[name].AsString() : "";
}

void Misbehave(const std::string& mode)
{
    if (mode == "down")
        throw Verbatim{"", 503};
    if (mode == "500")
        throw Verbatim{R"({"status":"ok"})", 500};
    if (mode == "GameError")
        throw Refusal{Refusal::BadRequest, "switched off for a test"};
    if (mode == "TokenExpire")
        throw Verbatim{R"({"status":"tokenexpire"})"};
}

void AnswerLate(std::chrono::milliseconds wait)
{
    answerWait = wait;
}

std::string Service::Answer(const std::string& body, const std::optional<std::string>& signature,
                            const OpenHandler& handler)
{
    const bool tooManyValues = ValuesIn(body) > MostValues;
    const HandlerTurn turn(*http);
    try {
        // The game does not sign a request that says nothing.
        if (signature && body != "{}" && !SecretsEqual(*signature, ToBase64(HmacSha1(body, signingKey))))
            throw Refusal{Refusal::InvalidSignature, "invalid signature"};
        const Json request = tooManyValues ? Json() : Json::TryParse(body).value_or(Json());
        if (!request.IsObject())
            throw Refusal{Refusal::BadRequest, "the body is not a JSON object of at most a million values"};
        Json answer;
        database.Transaction([&] { answer = handler(request); });
        return answer.Set("status", "ok").Dump();
    } catch (const SessionExpired&) {
        return Json().Set("status", "tokenexpire").Dump();
    } catch (const Refusal& refusal) {
        return Json().Set("status", "error").Set("code", refusal.code).Set("gameErrorMessage", refusal.reason).Dump();
    }
}

void Service::Get(const std::string& pattern, FileHandler handler, const std::string& contentType)
{
    http->Get(pattern, [handler, contentType](const httplib::Request& request, httplib::Response& response) {
        if (const auto contents = handler({request.matches.begin() + 1, request.matches.end()}))
            response.set_content(*contents, contentType);
        else
            response.status = 404;
    });
}

int Service::Bind(int port, bool orAnyFree)
{
    int bound = port == 0 ? http->bind_to_any_port(Loopback) : http->bind_to_port(Loopback, port) ? port : -1;
    if (bound < 0 && orAnyFree)
        bound = http->bind_to_any_port(Loopback);
    if (bound < 0)
        throw Error("cannot listen on port {}", port);
    address = fmt::format("http://{}:{}/", Loopback, bound);
    return bound;
}

void Service::Run()
{
    Serve(*http);
    throw Error("the server stopped listening: {}", std::strerror(errno));
}
