#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"
#include "gametool/LocalServer.h"
#include "server/ConstantsNetwork.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

/// Connections of one kind: what each sends on opening, and then every three seconds.
struct Crowd {
    const char* kind;
    int count;
    std::string opening, trickle = "";
};

/// As many connections as the server keeps open; a further one takes the place of the one nearest its end.
constexpr size_t MostConnections = 512;

/// The local server, reached by the game's own requests and by sockets that behave as no game does.
class ServerConnectionsTest : public EngineTest {
protected:
    /// A connection on its way, once the server has taken it or `patience` has passed. A server that takes no more
    /// holds up the first write instead, for two seconds at most.
    int Open(steady_clock::duration patience = 2s) const
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(std::stoi(server.Url().substr(server.Url().rfind(':') + 1))));
        const int connection = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        const int started = connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address);
        EXPECT_TRUE(started == 0 || errno == EINPROGRESS) << std::strerror(errno);
        pollfd taken{connection, POLLOUT, 0};
        poll(&taken, 1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(patience).count()));
        fcntl(connection, F_SETFL, 0);
        const timeval sending{.tv_sec = 2, .tv_usec = 0};
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &sending, sizeof sending);
        return connection;
    }

    void ExpectNoHoldUp(std::initializer_list<Crowd> crowds) const;

    gametool::LocalServer server;
};

void Send(int connection, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

/// What comes until the server closes the connection, or until `patience` has passed.
std::string ReadToEnd(int connection, steady_clock::duration patience = 15s)
{
    std::string received;
    const auto end = steady_clock::now() + patience;
    for (char bytes[4096];;) {
        pollfd readable{connection, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - steady_clock::now()).count();
        if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0)
            return received + "(still open)";
        const ssize_t got = read(connection, bytes, sizeof bytes);
        if (got <= 0)
            return received;
        received.append(bytes, static_cast<size_t>(got));
    }
}

std::string StatusLine(const std::string& answer)
{
    return answer.substr(0, answer.find("\r\n"));
}

/// Opens every connection of the crowds at once and keeps them trickling; meanwhile three logins, sent at once, must be
/// answered, the first within a second. Then the server must close each connection once its request is late.
void ServerConnectionsTest::ExpectNoHoldUp(std::initializer_list<Crowd> crowds) const
{
    struct Caller {
        int connection;
        const Crowd& crowd;
        steady_clock::time_point opened = steady_clock::now();
    };
    // One after another, as fast as the server takes them, and within a second: a server that takes no more than it
    // serves at a time leaves the rest, and the logins, waiting.
    std::vector<Caller> callers;
    const auto openedBy = steady_clock::now() + 1s;
    for (const Crowd& crowd : crowds)
        for (int i = 0; i < crowd.count; ++i)
            callers.push_back(
                {Open(std::clamp<steady_clock::duration>(openedBy - steady_clock::now(), 0s, 100ms)), crowd});
    // Each sends its opening at once and its trickle every three seconds, which no limit on the wait for a single read
    // would catch.
    std::atomic<bool> done = false;
    std::thread trickling([&] {
        for (const Caller& caller : callers)
            if (!done)
                Send(caller.connection, caller.crowd.opening);
        for (auto next = steady_clock::now() + 3s; !done; std::this_thread::sleep_for(50ms)) {
            if (steady_clock::now() < next)
                continue;
            next += 3s;
            for (const Caller& caller : callers)
                if (!done)
                    Send(caller.connection, caller.crowd.trickle);
        }
    });

    // Held up behind them, every request waits until connections time out, or for ever. The fastest of three is
    // timed, so that a machine busy with other work does not fail a server that holds up nobody.
    const auto asked = steady_clock::now();
    std::vector<HttpRequest> logins;
    std::vector<steady_clock::duration> waits;
    for (int i = 0; i < 3; ++i)
        logins.push_back(HttpRequest::Post(server.Url() + "v2/link.login", "{}")
                             .SetHeader("Content-Type", "application/json")
                             .SetTimeout(20)
                             .Send([&](const HttpRequest&) { waits.push_back(steady_clock::now() - asked); }));
    RunInRealTimeUntil([&] { return waits.size() == logins.size(); }, 25);
    const auto fastest = waits.empty() ? 99s : std::ranges::min(waits);
    EXPECT_LT(fastest, 1s) << "the fastest of three logins beside " << callers.size() << " connections";
    for (const HttpRequest& login : logins)
        EXPECT_FALSE(Json::TryParse(login.Body()).value_or(Json())["data"]["session"].AsString().empty())
            << login.Error();

    // A request that has not come whole within five seconds of the opening, and a connection idle for as long, are
    // closed: on a busy machine a few seconds later, but not before. Beyond the most open at once, the oldest go first.
    std::vector<pollfd> open;
    std::map<std::string, int> closedEarly;
    for (const Caller& caller : callers)
        open.push_back({caller.connection, POLLIN, 0});
    for (const auto end = asked + 15s; !open.empty() && steady_clock::now() < end;) {
        poll(open.data(), open.size(), 100);
        for (pollfd& each : open) {
            char bytes[4096];
            if (each.revents == 0 || read(each.fd, bytes, sizeof bytes) > 0)
                continue;
            const Caller& caller = *std::ranges::find(callers, each.fd, &Caller::connection);
            if (callers.size() <= MostConnections && steady_clock::now() - caller.opened < 4500ms)
                ++closedEarly[caller.crowd.kind];
            each.fd = -1;
        }
        std::erase_if(open, [](const pollfd& each) { return each.fd < 0; });
    }
    std::map<std::string, int> stillOpen;
    for (const pollfd& each : open)
        ++stillOpen[std::ranges::find(callers, each.fd, &Caller::connection)->crowd.kind];
    EXPECT_EQ(stillOpen, (std::map<std::string, int>{})) << "connections open 15 seconds after the login";
    EXPECT_EQ(closedEarly, (std::map<std::string, int>{})) << "connections closed within 4.5 seconds";
    done = true;
    trickling.join();
    for (const Caller& caller : callers)
        close(caller.connection);
}

TEST_F(ServerConnectionsTest, SilentConnectionsHoldUpNoRequestAndAreClosedSoonEvenBeyondTheMostOpenAtOnce)
{
    ExpectNoHoldUp({{"silent", 300, ""}});
    // The oldest make room for the newest.
    ExpectNoHoldUp({{"silent beyond the most open at once", 700, ""}});
}

TEST_F(ServerConnectionsTest, TricklingAndIdleConnectionsHoldUpNoRequestAndAreClosedSoon)
{
    // More than 256 trickle: a server that served that many at a time would serve nobody else.
    ExpectNoHoldUp({
        {"idle after an answer", 40, "POST /v2/link.login HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}"},
        {"trickling a head", 130, "POST /v2/link.login HTTP/1.1\r\n", "X-Line: 1\r\n"},
        {"trickling a body", 130, "POST /v2/link.login HTTP/1.1\r\nContent-Length: 1000\r\n\r\n", " "},
    });
}

TEST_F(ServerConnectionsTest, ARequestTooBigOrOfUnknownLengthIsRefusedWithoutWaitingForIt)
{
    const struct {
        std::string request;
        std::string status;
    } cases[] = {
        {"POST /v2/link.login HTTP/1.1\r\nContent-Length: 1000000000000\r\n\r\n", "HTTP/1.1 413 Payload Too Large"},
        {"GET /v2/versions HTTP/1.1\r\nX-Long: " + std::string(100'000, 'a'),
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"POST /v2/link.login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n",
         "HTTP/1.1 411 Length Required"},
        {"POST /v2/link.login HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 9\r\n\r\n{}",
         "HTTP/1.1 400 Bad Request"},
        {"POST /v2/link.login HTTP/1.1\r\nContent-Length: -2\r\n\r\n{}", "HTTP/1.1 400 Bad Request"},
    };
    for (const auto& [request, status] : cases) {
        const int connection = Open();
        const auto start = steady_clock::now();
        Send(connection, request);
        EXPECT_EQ(StatusLine(ReadToEnd(connection)), status) << request.substr(0, 80);
        EXPECT_LT(steady_clock::now() - start, 3s) << request.substr(0, 80);
        close(connection);
    }
}

TEST_F(ServerConnectionsTest, ABigBodyOnASlowLineIsTakenAndTheConnectionServesTheNextRequest)
{
    // A save of 48 KB at 8 KB a second: longer than a small request may take, well within what its length allows.
    const std::string body = Json::Object({{"padding", std::string(48 << 10, 'a')}}).Dump();
    // The key of this test's own server, which the game's may not be when tests share a process.
    const std::string key = Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value_or("");
    const std::string signature = ToBase64(HmacSha1(body, key));
    const std::string head =
        "POST /v2/link.login HTTP/1.1\r\nContent-Type: application/json\r\nX-Signature: " + signature +
        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    const int connection = Open();
    const auto start = steady_clock::now();
    Send(connection, head);
    for (size_t sent = 0; sent < body.size(); sent += 1024) {
        Send(connection, std::string_view(body).substr(sent, 1024));
        std::this_thread::sleep_for(125ms);
    }
    EXPECT_GT(steady_clock::now() - start, 6s);
    std::string answer;
    for (char bytes[4096]; answer.find("\"status\"") == answer.npos;) {
        const ssize_t got = read(connection, bytes, sizeof bytes);
        ASSERT_GT(got, 0) << "closed before its answer: " << answer;
        answer.append(bytes, static_cast<size_t>(got));
    }
    EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK");
    EXPECT_NE(answer.find("\"session\""), answer.npos) << answer;

    // The same connection takes another request, and closes once the caller says that it is the last.
    Send(connection, "POST /v2/link.login HTTP/1.1\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    const std::string last = ReadToEnd(connection);
    EXPECT_EQ(StatusLine(last), "HTTP/1.1 200 OK");
    EXPECT_NE(last.find("\"session\""), last.npos) << last;
    close(connection);
}

} // namespace
