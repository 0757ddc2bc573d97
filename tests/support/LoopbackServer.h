#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port, for the length of a test. Paths without a route answer 404.
///
///     LoopbackServer server;
///     server.Serve("/v2/state.load", R"({"status":"ok"})");
///     ... server.Url("/v2/state.load") ...
///     EXPECT_EQ(server.Requests("/v2/state.load").at(0).Header("pkg"), "...");
class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> query;
        /// By lower-case name.
        std::map<std::string, std::string> headers;

        /// Ignores the name's case; nothing when the header was not sent.
        std::optional<std::string> Header(const std::string& name) const;
    };

    struct Response {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Falls silent after this many bytes of the body until `Resume`. See `Network::SetLoopbackPatience`.
        std::optional<size_t> stallAfter;
        /// Drops the connection after this many bytes of the body.
        std::optional<size_t> dropAfter;
        /// Sends the body a byte at a time, one every so many real seconds, until `Resume`; then the rest at once.
        std::optional<double> trickleSeconds;
    };

    /// Runs on a thread of the server, one handler at a time.
    using Handler = std::function<Response(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// The full address of a path that starts with "/".
    std::string Url(const std::string& path = "/") const;

    /// Routes a path for every method, replacing its earlier route. The path "*" takes all that have none.
    void Route(const std::string& path, Handler handler);
    void Route(const std::string& path, Response response);
    void Serve(const std::string& path, std::string body, int status = 200)
    {
        Route(path, Response{std::move(body), status});
    }
    /// Lets stalled answers go on, now and from now on.
    void Resume();

    /// Passes a request on to the server at `baseUrl` ("http://host:port/") and hands back its answer, for a server
    /// that stands in front of a real one. One that cannot be reached answers 502.
    static Response Relay(const Request& request, const std::string& baseUrl);

    /// What has arrived so far, in order: for one path, or for all.
    std::vector<Request> Requests(const std::string& path = "") const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};
