/*
 * Runs a real HTTP server on a free loopback port, with a thread of its own, and answers from
 * routes that a test sets. `Answer` passes a request to `Dispatch`, which records it and finds its
 * response, and then sends the body whole, slowly, with a pause or cut short. The test and the
 * server's threads share the routes and the record under one mutex. `Resume` releases answers that
 * are being held back.
 */
#include "support/LoopbackServer.h"

// The packaged library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include "engine/data/Strings.h"

/// The library's server, with the routes and the record that its threads share with the test.
class LoopbackServer::Implementation {
public:
    Implementation()
    {
        const auto answer = std::bind_front(&Implementation::Answer, this);
        server.Get(".*", answer)
            .Post(".*", httplib::Server::Handler(answer))
            .Delete(".*", httplib::Server::Handler(answer));
        server.set_tcp_nodelay(true);
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0)
            throw std::runtime_error("Cannot listen on loopback");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Stopping a server that is not running yet would have no effect.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Implementation()
    {
        // A stalled answer waits without a time limit, so it must be released first; otherwise the
        // join below could wait for it forever.
        Resume();
        server.stop();
        thread.join();
    }

    void Resume()
    {
        // Never set back to false, so after the first `Resume` later answers don't stall or
        // trickle either.
        resumed = true;
        resumed.notify_all();
    }

    int port = 0;
    // Recursive because `Dispatch` holds it while a handler runs, and the handler may itself call
    // `Route` or `Requests`. It also means that handlers run one at a time.
    std::recursive_mutex mutex;
    std::map<std::string, Handler> routes;
    std::vector<Request> requests;

private:
    Response Dispatch(const httplib::Request& raw)
    {
        Request request{raw.method, raw.path, raw.body, {raw.params.begin(), raw.params.end()}};
        // Lower-case names let `Header` find a field however the client wrote it.
        for (const auto& [name, value] : raw.headers)
            request.headers[engine::ToLower(name)] = value;

        const std::lock_guard lock(mutex);
        // Recorded before the route is looked up, so requests answered with 404 show in `Requests`
        // too.
        requests.push_back(request);
        // An exact path wins over "*", which catches the rest if it is set.
        const auto route = routes.find(routes.contains(raw.path) ? raw.path : "*");
        return route == routes.end() ? Response{"Not Found", 404} : route->second(request);
    }

    void Answer(const httplib::Request& request, httplib::Response& raw)
    {
        constexpr const char* contentType = "application/octet-stream";
        const Response response = Dispatch(request);
        raw.status = response.status;
        raw.headers.insert(response.headers.begin(), response.headers.end());
        // Trickling comes first: a response that also sets a stall or a drop just trickles.
        if (response.trickleSeconds)
            return Trickle(response.body, *response.trickleSeconds, raw);
        if (!response.stallAfter && !response.dropAfter)
            return raw.set_content(response.body, contentType);

        const size_t head = response.stallAfter ? *response.stallAfter : *response.dropAfter;
        // The full size is announced whatever is sent. With the body "abcdef" and `dropAfter` 2,
        // the client is told of 6 bytes, gets "ab" and loses the connection. The response is
        // captured by value because the provider runs after `Answer` has returned.
        raw.set_content_provider(response.body.size(), contentType, [=, this](size_t, size_t, httplib::DataSink& sink) {
            sink.write(response.body.data(), head);
            if (response.dropAfter)
                return false;
            // Returns at once if `Resume` was called earlier.
            resumed.wait(false);
            return sink.write(response.body.data() + head, response.body.size() - head);
        });
    }

    void Trickle(const std::string& body, double seconds, httplib::Response& raw)
    {
        const auto interval = std::chrono::duration<double>(seconds);
        raw.set_content_provider(body.size(), "application/octet-stream",
                                 [=, this](size_t offset, size_t, httplib::DataSink& sink) {
                                     // Sleeps in short steps so that `Resume`, and with it the
                                     // destructor, needn't wait out a long interval.
                                     for (const auto end = std::chrono::steady_clock::now() + interval;
                                          !resumed && std::chrono::steady_clock::now() < end;)
                                         std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                     // One byte goes out per call, and the library calls again
                                     // with the next offset: 10 bytes at 0.5 seconds take about 5
                                     // seconds. After `Resume` the rest goes at once.
                                     return sink.write(body.data() + offset, resumed ? body.size() - offset : 1);
                                 });
    }

    httplib::Server server;
    std::thread thread;
    std::atomic<bool> resumed = false;
};

std::optional<std::string> LoopbackServer::Request::Header(const std::string& name) const
{
    const auto header = headers.find(engine::ToLower(name));
    return header == headers.end() ? std::nullopt : std::optional(header->second);
}

LoopbackServer::LoopbackServer() : implementation(std::make_unique<Implementation>()) {}

// Defined here because the `unique_ptr` needs the complete `Implementation` to delete it.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", implementation->port, path);
}

void LoopbackServer::Route(const std::string& path, Handler handler)
{
    const std::lock_guard lock(implementation->mutex);
    implementation->routes[path] = std::move(handler);
}

void LoopbackServer::Route(const std::string& path, Response response)
{
    Route(path, [response = std::move(response)](const Request&) { return response; });
}

void LoopbackServer::Resume()
{
    implementation->Resume();
}

LoopbackServer::Response LoopbackServer::Relay(const Request& request, const std::string& baseUrl)
{
    httplib::Client client(baseUrl.substr(0, baseUrl.find('/', baseUrl.find("//") + 2)));
    httplib::Headers headers;
    // These two describe the connection to this server; the client sets its own. The names compare
    // in lower case, as `Dispatch` stored them.
    for (const auto& [name, value] : request.headers)
        if (name != "host" && name != "content-length")
            headers.emplace(name, value);
    const std::string type = request.Header("Content-Type").value_or("application/json");
    const httplib::Result answer = request.method == "POST" ? client.Post(request.path, headers, request.body, type)
                                                            : client.Get(request.path, headers);
    // No answer at all becomes a 502, so the caller still gets a response.
    if (!answer)
        return {"", 502};
    return {answer->body, answer->status};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const
{
    const std::lock_guard lock(implementation->mutex);
    // Returns a copy made under the lock, so a test can read it while more requests arrive. An
    // empty path keeps them all.
    std::vector<Request> found = implementation->requests;
    std::erase_if(found, [&](const Request& request) { return !path.empty() && request.path != path; });
    return found;
}
