#pragma once

#include "Accounts.h"

namespace httplib {
class Server;
}

/// Thrown by a handler to answer with an error.
struct Refusal {
    static constexpr int BadRequest = 1;
    static constexpr int InvalidSignature = 4;
    static constexpr int Forbidden = 5;
    static constexpr int StaleSave = 100;

    int code;
    std::string reason;
};

/// Thrown by a handler to answer with exactly these bytes and this HTTP status, after `silentSeconds` of silence: how a
/// broken server answers, for tests of the game.
struct Verbatim {
    std::string body;
    int status = 200;
    int silentSeconds = 0;
};

/// The server's HTTP side: it checks signatures and sessions, and hands requests to the topics one at a time, each in
/// a transaction.
class Service {
public:
    /// These return the members of the answer beside its "ok" status.
    using OpenHandler = std::function<engine::Json(const engine::Json& body)>;
    using Handler = std::function<engine::Json(AccountId caller, const engine::Json& body)>;
    /// Gets the groups of the path's pattern; nothing answers 404.
    using FileHandler = std::function<std::optional<std::string>(const std::vector<std::string>& groups)>;

    Service(const std::string& dataFolder, std::chrono::seconds sessionLife);
    ~Service();

    /// Routes "/v2/NAME" (or BASE + NAME) for callers who have logged in.
    void Post(const std::string& name, Handler handler, const std::string& base = "/v2/");
    /// The same for anybody who can sign.
    void PostOpen(const std::string& name, OpenHandler handler);
    /// The same for anybody at all: the game's older requests are not signed.
    void PostUnsigned(const std::string& name, OpenHandler handler);
    /// An older request that is not signed but speaks for its caller, who must have logged in.
    void PostUnsignedFromCaller(const std::string& name, Handler handler);
    void Get(const std::string& pattern, FileHandler handler,
             const std::string& contentType = "application/octet-stream");

    /// On loopback only; 0 takes a free port, and so does a busy one `orAnyFree`. Returns the port.
    int Bind(int port, bool orAnyFree = false);
    void Run();
    /// Where the server listens once it is bound, ending in a slash: the base of the addresses that answers carry.
    const std::string& Address() const { return address; }

    Database database;
    Accounts accounts;

private:
    using RawHandler = std::function<engine::Json(const std::string& authorization, const engine::Json& body)>;

    void Route(const std::string& path, RawHandler handler, bool checkSignature = true);
    /// The account that the authorization proves; throws when it proves none.
    AccountId Caller(const std::string& authorization);
    /// The answer's text, made while the handlers take turns, so that only one big answer is made at a time.
    std::string Answer(const std::string& body, const std::optional<std::string>& signature,
                       const OpenHandler& handler);

    std::string signingKey;
    std::string address;
    std::unique_ptr<httplib::Server> http;
};

/// An answer that carries a payload, which is not copied on its way, as it may hold a thousand rows.
inline engine::Json Data(engine::Json data)
{
    engine::Json answer;
    answer.Set("data", std::move(data));
    return answer;
}

/// A test switch of a topic, from the data folder's `switches.json` ({"iap.varify": "garbage"}); empty when unset.
std::string Switch(const std::string& name);
/// Fails as a broken server does while a switch says "down", "500", "GameError" or "TokenExpire"; any other mode
/// passes.
void Misbehave(const std::string& mode);
/// Holds back the answer of the request being handled, as a slow server does: once the handlers' turn is over and what
/// the request changed is stored, so that the others' requests are served meanwhile.
void AnswerLate(std::chrono::milliseconds wait);

inline std::int64_t NowMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
