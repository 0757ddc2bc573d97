#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "engine/net/HttpRequest.h"
#include "gametool/LocalServer.h"
#include "server/ConstantsNetwork.h"
#include "support/EngineTest.h"
#include "support/ServerPlayer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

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

/// Built with the sanitizers, the server's allocator keeps what is freed for a while and ends the process when memory
/// runs out, where the usual one gives freed blocks back and fails the allocation.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool SanitizersAllocate = true;
#else
constexpr bool SanitizersAllocate = false;
#endif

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

    /// The key of this test's own server, which the game's may not be when tests share a process.
    std::string Key() const { return Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value_or(""); }
    /// A field of the server's /proc status in megabytes: VmRSS, VmHWM, VmData.
    double ServerMegabytes(std::string_view field) const
    {
        const std::string status = Files::Read(fmt::format("/proc/{}/status", server.Process())).value_or("");
        const size_t at = status.find(std::string(field) + ":");
        return at == status.npos ? 0 : std::strtod(status.c_str() + at + field.size() + 1, nullptr) / 1024;
    }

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

/// A request that `player` signs.
std::string Signed(const ServerPlayer& player, const std::string& key, std::string_view path, std::string_view body)
{
    return fmt::format("POST /v2/{} HTTP/1.1\r\nContent-Type: application/json\r\nAuthorization: Session {}\r\n"
                       "X-Signature: {}\r\nContent-Length: {}\r\n\r\n{}",
                       path, player.Session(), ToBase64(HmacSha1(std::string(body), key)), body.size(), body);
}

/// The request with these header lines as well.
std::string WithLines(std::string request, std::string_view lines)
{
    return request.insert(request.find("\r\n") + 2, lines);
}

/// What comes until a whole answer of the game's has, or nothing more comes within 15 seconds.
std::string ReadAnswer(int connection)
{
    std::string answer;
    for (char bytes[64 << 10]; answer.find("\"status\":") == answer.npos;) {
        pollfd readable{connection, POLLIN, 0};
        if (poll(&readable, 1, 15'000) <= 0)
            break;
        const ssize_t got = read(connection, bytes, sizeof bytes);
        if (got <= 0)
            break;
        answer.append(bytes, static_cast<size_t>(got));
    }
    return answer;
}

/// The JSON body of an answer; null for an answer without one, such as none at all.
Json BodyOf(const std::string& answer)
{
    const size_t head = answer.find("\r\n\r\n");
    return head == answer.npos ? Json() : Json::TryParse(answer.substr(head + 4)).value_or(Json());
}

/// `bytes` of zeros, gzipped: a small body that inflates to much.
std::string GzippedZeros(size_t bytes)
{
    const std::string zeros(bytes, '\0');
    std::string out(compressBound(static_cast<uLong>(bytes)) + 32, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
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
    const std::string gzip = GzippedZeros(64 << 20);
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
        // A compressed body could inflate to any size before anything checked it: 64 KB of this make 64 MB.
        {fmt::format("POST /v2/link.login HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}",
                     gzip.size(), gzip),
         "HTTP/1.1 415 Unsupported Media Type"},
        {"POST /v2/link.login HTTP/1.1\r\ncontent-encoding :  br\r\nContent-Length: 2\r\n\r\n{}",
         "HTTP/1.1 415 Unsupported Media Type"},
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

TEST_F(ServerConnectionsTest, AnAnswerGoesWholeAndUncompressedWhateverTheCallerAsksFor)
{
    // Thousands of pieces of an answer, each of it whole, would make it thousands of times longer; compressing a save
    // at the best setting takes seconds.
    std::string ranges = "Range: bytes=0-";
    for (int i = 1; i < 2700; ++i)
        ranges += ",0-";
    ranges += "\r\n";
    const std::string whole = ReadToEnd([&] {
        const int connection = Open();
        Send(connection, "GET /v2/versions HTTP/1.1\r\nConnection: close\r\n\r\n");
        return connection;
    }());
    ASSERT_EQ(StatusLine(whole), "HTTP/1.1 200 OK");
    const std::string body = whole.substr(whole.find("\r\n\r\n") + 4);
    for (const std::string& asked :
         {ranges, std::string("Range: bytes=2-5\r\n"), std::string("RANGE: bytes=x\r\n"),
          std::string("Accept-Encoding: br, gzip, deflate\r\n"), ranges + "Accept-Encoding: br\r\n"}) {
        const int connection = Open();
        Send(connection, "GET /v2/versions HTTP/1.1\r\nConnection: close\r\n" + asked + "\r\n");
        const std::string answer = ReadToEnd(connection);
        close(connection);
        EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK") << asked.substr(0, 40);
        EXPECT_TRUE(answer.ends_with("\r\n\r\n" + body)) << asked.substr(0, 40) << ": " << answer.substr(0, 300);
        EXPECT_EQ(ToLower(answer).find("content-encoding"), std::string::npos) << asked.substr(0, 40);
    }

    // A request that the game signs is signed without those lines, and a save comes back as it was stored.
    const ServerPlayer player(server.Url(), Key());
    const Json state = Json::Object({{"notes", std::string(100'000, 'n')}});
    ASSERT_TRUE(player.Ok("state.save", Json::Object({{"state", state}})));
    const int connection = Open();
    Send(connection, WithLines(Signed(player, Key(), "state.load", "{}"), ranges + "Accept-Encoding: br\r\n"));
    const std::string answer = ReadAnswer(connection);
    close(connection);
    EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK");
    EXPECT_EQ(ToLower(answer).find("content-encoding"), std::string::npos);
    EXPECT_EQ(BodyOf(answer)["data"]["state"], state) << answer.substr(0, 200);
}

TEST_F(ServerConnectionsTest, MemoryThatRunsOutFailsOneRequestWithA503AndTheServerGoesOn)
{
    if (SanitizersAllocate)
        GTEST_SKIP() << "the sanitizers end a process whose memory runs out";
    // The server's log goes where this test's does while it starts again.
    const std::string logFile = DataFolder() + "/server.log";
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int ownLog = dup(STDERR_FILENO);
    dup2(log, STDERR_FILENO);
    server.Restart();
    dup2(ownLog, STDERR_FILENO);
    close(ownLog);
    close(log);
    const ServerPlayer player(server.Url(), Key());
    ASSERT_TRUE(player.Ok("state.check", Json::Object()));

    // A body that finds no memory to come into, and one that fits but whose numbers fill the memory as they are read.
    const std::string big = std::string(7 << 20, ' ') + "{}";
    std::string numbers = R"({"state":{"numbers":[0)";
    while (numbers.size() < 1'800'000)
        numbers += ",0";
    numbers += "]}}";
    const struct {
        const char* what;
        double spare;
        std::string request;
    } cases[] = {
        {"a body of 7 MB with 4 MB to spare", 4, Signed(player, Key(), "state.save", big)},
        {"a save of 900,000 numbers with 32 MB to spare", 32, Signed(player, Key(), "state.save", numbers)},
    };
    rlimit unlimited{};
    ASSERT_EQ(prlimit(server.Process(), RLIMIT_DATA, nullptr, &unlimited), 0);
    for (const auto& [what, spare, request] : cases) {
        const rlimit limit{.rlim_cur = static_cast<rlim_t>((ServerMegabytes("VmData") + spare) * (1 << 20)),
                           .rlim_max = unlimited.rlim_max};
        ASSERT_EQ(prlimit(server.Process(), RLIMIT_DATA, &limit, nullptr), 0);
        const int connection = Open();
        Send(connection, request);
        EXPECT_EQ(StatusLine(ReadToEnd(connection, 10s)), "HTTP/1.1 503 Service Unavailable") << what;
        close(connection);
        ASSERT_EQ(prlimit(server.Process(), RLIMIT_DATA, &unlimited, nullptr), 0);
        EXPECT_TRUE(player.Ok("state.check", Json::Object())) << "after " << what;
    }
    EXPECT_NE(Files::Read(logFile).value_or("").find("out of memory"), std::string::npos);
}

TEST_F(ServerConnectionsTest, BodiesComingAndAnswersLeftUnreadHoldLittleMemory)
{
    if (SanitizersAllocate)
        GTEST_SKIP() << "the sanitizers keep freed memory for a while";
    const ServerPlayer player(server.Url(), Key());
    const Json state = Json::Object({{"notes", std::string(7 << 20, 'n')}});
    ASSERT_TRUE(player.Ok("state.save", Json::Object({{"state", state}})));
    const double before = ServerMegabytes("VmRSS");
    // What the server may hold of bodies and answers, and something for the rest of its work.
    constexpr double Most = 160 + 40;

    // Bodies of 8 MB held one byte short; the first of them make room for the later ones.
    const std::string head = "POST /v2/state.save HTTP/1.1\r\nContent-Length: " + std::to_string(8 << 20) + "\r\n\r\n";
    std::vector<int> connections;
    for (int i = 0; i < 40; ++i) {
        connections.push_back(Open());
        Send(connections.back(), head + std::string((8 << 20) - 1, '{'));
    }
    EXPECT_LT(ServerMegabytes("VmRSS") - before, Most) << "with 40 bodies of 8 MB coming";
    for (const int connection : connections)
        close(connection);
    connections.clear();

    // Loads of a 7 MB save that nobody reads.
    for (int i = 0; i < 60; ++i) {
        connections.push_back(Open());
        Send(connections.back(), Signed(player, Key(), "state.load", "{}"));
    }
    const auto start = steady_clock::now();
    double most = 0;
    while (steady_clock::now() - start < 4s) {
        most = std::max(most, ServerMegabytes("VmRSS") - before);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LT(most, Most) << "with 60 answers of 7 MB unread";
    // The answers that came last are still there, whole; the earlier ones made room for them and were cut off. Which
    // connection's answer comes last is the server's to choose: the requests that it finds together go to the workers
    // in the order of their sockets, not of their opening.
    const std::string stateText = state.Dump();
    std::string last;
    int whole = 0;
    for (const int connection : connections) {
        std::string answer = ReadAnswer(connection);
        EXPECT_TRUE(answer.empty() || answer.starts_with("HTTP/1.1 200 OK\r\n")) << answer.substr(0, 200);
        if (answer.find(stateText) != answer.npos) {
            ++whole;
            last = std::move(answer);
        }
    }
    EXPECT_GE(whole, 1);
    EXPECT_EQ(BodyOf(last)["data"]["state"], state);
    for (const int connection : connections)
        close(connection);
    EXPECT_TRUE(player.Ok("state.check", Json::Object()));
}

TEST_F(ServerConnectionsTest, ConnectionsThatCloseGiveBackTheRoomThatTheirBodiesHeld)
{
    // Ten bodies of 8 MB begun take all the room that bodies may hold; their callers close them, again and again, and
    // a big save still finds room each time.
    const ServerPlayer player(server.Url(), Key());
    const std::string head = "POST /v2/state.save HTTP/1.1\r\nContent-Length: " + std::to_string(8 << 20) + "\r\n\r\n";
    std::string date = "0";
    for (int round = 0; round < 3; ++round) {
        std::vector<int> connections;
        for (int i = 0; i < 10; ++i) {
            connections.push_back(Open());
            Send(connections.back(), head + std::string(1 << 20, ' '));
        }
        std::this_thread::sleep_for(300ms);
        for (const int connection : connections)
            close(connection);
        std::this_thread::sleep_for(300ms);
        const Json saved = player.Send(
            "state.save",
            Json::Object({{"previous", date}, {"state", Json::Object({{"notes", std::string(7 << 20, 'n')}})}}));
        ASSERT_EQ(saved["status"].AsString(), "ok") << "round " << round;
        date = saved["data"]["date"].AsString();
    }
}

TEST_F(ServerConnectionsTest, ABodyOfMillionsOfValuesIsRefusedBeforeItIsReadAndAnObjectOfManyMembersIsTaken)
{
    if (SanitizersAllocate)
        GTEST_SKIP() << "the sanitizers keep freed memory for a while";
    const ServerPlayer player(server.Url(), Key());
    // Once read, each value of 8 MB of small numbers would take tens of bytes: a quarter of a gigabyte for one save.
    std::string numbers = R"({"state":{"numbers":[0)";
    while (numbers.size() < (8 << 20) - 1024)
        numbers += ",0";
    numbers += "]}}";
    std::string members = R"({"state":{"m0":0)";
    for (int i = 1; i < 300'000; ++i)
        members += fmt::format(R"(,"m{}":{})", i, i);
    members += "}}";
    const struct {
        const char* what;
        const std::string& body;
        const char* status;
    } cases[] = {
        {"4 million numbers", numbers, "error"},
        {"300,000 members", members, "ok"},
    };
    for (const auto& [what, body, status] : cases) {
        std::ofstream(fmt::format("/proc/{}/clear_refs", server.Process())) << "5";
        const double before = ServerMegabytes("VmHWM");
        const int connection = Open();
        Send(connection, Signed(player, Key(), "state.save", body));
        EXPECT_EQ(BodyOf(ReadAnswer(connection))["status"].AsString(), status) << what;
        close(connection);
        EXPECT_LT(ServerMegabytes("VmHWM") - before, 100) << what;
    }
    EXPECT_EQ(player.Send("state.load", Json::Object())["data"]["state"]["m299999"].AsInt(), 299'999);
}

/// A client's costly requests: loads of a big save, or big saves.
struct Costly {
    int accounts;
    bool saves;
    /// Of the client's requests, fewer than so many are answered once another player's, sent after them, is on its way
    /// and before its answer.
    long mostBefore;
};

void PrintTo(const Costly& costly, std::ostream* out)
{
    *out << costly.accounts << (costly.saves ? " saving" : " loading");
}

class CostlyCallersTest : public ServerConnectionsTest, public testing::WithParamInterface<Costly> {};

// Of a client of many accounts, as many loads as there are workers may be served when the other player asks, and its
// request takes the next worker. Only two big bodies are served at once, but each account whose charges stand behind
// the turns may have one more of its saves go first, and one may end while the other player's request is on its way.
INSTANTIATE_TEST_SUITE_P(Accounts, CostlyCallersTest,
                         testing::Values(Costly{1, false, 10}, Costly{8, false, 24}, Costly{8, true, 12}),
                         [](const testing::TestParamInfo<Costly>& costly) {
                             return fmt::format("{}Accounts{}", costly.param.accounts,
                                                costly.param.saves ? "Saving" : "Loading");
                         });

TEST_P(CostlyCallersTest, ACallerWithManyCostlyRequestsHoldsUpNobodyElseNorDoesAClientOfManyAccounts)
{
    // One client with one account or several, each with a big save.
    std::vector<std::unique_ptr<ServerPlayer>> callers;
    for (int i = 0; i < GetParam().accounts; ++i) {
        callers.push_back(std::make_unique<ServerPlayer>(server.Url(), Key()));
        ASSERT_TRUE(callers.back()->Ok(
            "state.save", Json::Object({{"state", Json::Object({{"notes", std::string(3 << 20, 'n')}})}})));
    }
    const ServerPlayer other(server.Url(), Key());
    const std::string save = Json::Object({{"state", Json::Object({{"notes", std::string(1 << 20, 'n')}})}}).Dump();

    // Forty loads of a big save or big saves at once, then another player's small request: it is served beside them,
    // not after.
    struct Load {
        int connection;
        std::string head;
        size_t body = 0;
        std::optional<size_t> length;
        std::optional<steady_clock::time_point> done;
    };
    std::vector<Load> loads;
    for (size_t i = 0; i < 40; ++i) {
        loads.push_back({.connection = Open()});
        const ServerPlayer& caller = *callers[i % callers.size()];
        Send(loads.back().connection,
             GetParam().saves ? Signed(caller, Key(), "state.save", save) : Signed(caller, Key(), "state.load", "{}"));
    }
    std::this_thread::sleep_for(100ms);
    std::optional<steady_clock::time_point> otherAsked, otherDone;
    std::thread asking([&] {
        otherAsked = steady_clock::now();
        if (other.Ok("state.check", Json::Object()))
            otherDone = steady_clock::now();
    });
    for (const auto end = steady_clock::now() + 60s; steady_clock::now() < end;) {
        std::vector<pollfd> open;
        for (const Load& load : loads)
            if (!load.done)
                open.push_back({load.connection, POLLIN, 0});
        if (open.empty() || poll(open.data(), open.size(), 1000) < 0)
            break;
        for (const pollfd& each : open) {
            Load& load = *std::ranges::find(loads, each.fd, &Load::connection);
            char bytes[64 << 10];
            const ssize_t got = each.revents == 0 ? 0 : read(load.connection, bytes, sizeof bytes);
            if (got <= 0)
                continue;
            if (load.length) {
                load.body += static_cast<size_t>(got);
            } else {
                load.head.append(bytes, static_cast<size_t>(got));
                const size_t headEnd = load.head.find("\r\n\r\n");
                const size_t at = ToLower(load.head).find("content-length: ");
                if (headEnd != load.head.npos && at != load.head.npos) {
                    load.length = std::stoull(load.head.substr(at + 16));
                    load.body = load.head.size() - headEnd - 4;
                }
            }
            if (load.length && load.body >= *load.length)
                load.done = steady_clock::now();
        }
    }
    asking.join();
    ASSERT_TRUE(otherDone);
    EXPECT_EQ(std::ranges::count_if(loads, [](const Load& load) { return !load.done; }), 0);
    // Those answered before the other player asked say nothing of its wait, only of how fast the server was meanwhile.
    const auto before = std::ranges::count_if(
        loads, [&](const Load& load) { return load.done && *load.done > *otherAsked && *load.done < *otherDone; });
    EXPECT_LT(before, GetParam().mostBefore)
        << "of the 40 were answered once the other player had asked and before its answer";
    for (const Load& load : loads)
        close(load.connection);
}

} // namespace
