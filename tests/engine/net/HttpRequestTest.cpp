/*
 * Sends requests through the engine's HTTP client to servers on loopback and checks what they
 * report and when. A request makes progress and reports only as Frame::Step runs, so each test
 * sends, steps and then looks at the result. A step normally waits for loopback requests to
 * finish, which keeps most tests to a single frame; tests of stalled requests either set the
 * patience for loopback to 0 or rely on time limits. Two clocks matter: the game's, which moves a
 * fixed step per frame unless UseReal is called, and the real one, by which the network's own
 * limits run.
 */
#include "engine/net/HttpRequest.h"

#include <thread>

#include <arpa/inet.h>
#include <unistd.h>

#include "engine/data/Clock.h"
#include "engine/net/Network.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;

/// A loopback port that takes connections and never answers. Once full, it takes no more, and connecting hangs.
class SilentPort {
public:
    // Binding to port 0 lets the system choose a free port, and getsockname then reads back which
    // one it was. Url and Fill depend on that number.
    SilentPort()
    {
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        if (bind(listener, Address(address), size) != 0 || listen(listener, 0) != 0 ||
            getsockname(listener, Address(address), &size) != 0)
            throw Error("cannot listen on loopback");
        port = ntohs(address.sin_port);
    }
    // The destructor closes both sockets, so a copy would close the same descriptors a second
    // time.
    SilentPort(const SilentPort&) = delete;
    ~SilentPort()
    {
        close(filler);
        close(listener);
    }

    /// Fills the queue of connections that nobody takes.
    void Fill()
    {
        // The system completes the handshake although nobody calls accept, so this connect
        // returns. The connection then keeps its place in the queue until the destructor closes
        // filler.
        sockaddr_in address = Loopback(port);
        if (connect(filler, Address(address), sizeof address) != 0)
            throw Error("cannot connect to port {}", port);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/v2/versions", port); }

private:
    static sockaddr_in Loopback(int port)
    {
        // Port and address go into the structure in network byte order, hence htons and htonl.
        return {.sin_family = AF_INET,
                .sin_port = htons(static_cast<uint16_t>(port)),
                .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }
    static sockaddr* Address(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    int listener = socket(AF_INET, SOCK_STREAM, 0), filler = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

class HttpTest : public EngineTest {
protected:
    /// Sends a request and checks that it reports exactly once, on the next frame.
    static HttpRequest Exchange(const HttpRequest& request)
    {
        // Shared with the callback rather than captured by reference, as a request that reported
        // late would otherwise write to a local that is gone.
        const auto reports = std::make_shared<int>();
        request.Send([reports](const HttpRequest&) { ++*reports; });
        // Nothing is reported from within Send, not even for an address that is refused at once.
        EXPECT_FALSE(request.IsDone() || request.Failed());
        Frame::Step();
        EXPECT_TRUE(request.IsDone());
        // Gives a second report the chance to show up; the count must still be 1.
        Frame::Step();
        EXPECT_EQ(*reports, 1);
        return request;
    }

    /// A download that has got a quarter of its bytes and hears no more.
    HttpRequest StalledDownload()
    {
        // With any patience a frame would wait for this answer, which does not go on until Resume
        // is called.
        Network::SetLoopbackPatience(0);
        server.Route("/slow", {.body = std::string(400, 'x'), .stallAfter = 100});
        const auto request = HttpRequest::Get(server.Url("/slow")).Send();
        // IsDone ends the loop should the request fail before 100 bytes have come.
        while (request.DownloadedBytes() < 100 && !request.IsDone())
            Frame::Step();
        return request;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, SendsMethodsHeadersAndBodies)
{
    // Zero bytes and a two-byte character show that the body goes by its length, both ways, and is
    // not cut at the first zero.
    const std::string bytes = std::string(300'000, '\0') + "é";
    server.Route("/echo", [](const auto& request) { return LoopbackServer::Response{request.method + request.body}; });
    const auto post = Exchange(HttpRequest::Post(server.Url("/echo?q=a%20b"), bytes)
                                   .SetHeader("pkg", "old")
                                   .SetHeader("Pkg", "new")
                                   .SetHeader("chn", "store"));
    EXPECT_EQ(post.Status(), 200);
    EXPECT_EQ(post.Error(), "");
    // Compared inside EXPECT_TRUE, so that a failure does not print 300 kB twice.
    EXPECT_TRUE(post.Body() == "POST" + bytes);
    const auto seen = server.Requests().at(0);
    // Header names ignore case, so "Pkg" replaced "pkg" instead of adding a second header.
    EXPECT_EQ(seen.Header("pkg"), "new");
    EXPECT_EQ(seen.Header("chn"), "store");
    // The server decodes the query once. Had the client escaped the percent sign again, "a%20b"
    // would arrive here.
    EXPECT_EQ(seen.query.at("q"), "a b");

    EXPECT_EQ(Exchange(HttpRequest::Post(server.Url("/echo"), "")).Body(), "POST");
    EXPECT_EQ(Exchange(HttpRequest::Delete(server.Url("/echo"))).Body(), "DELETE");
    // The Location has no host, so it is resolved against the address that was asked for, and the
    // answer comes from /echo.
    server.Route("/moved", {.status = 302, .headers = {{"Location", "/echo"}}});
    EXPECT_EQ(Exchange(HttpRequest::Get(server.Url("/moved"))).Body(), "GET");
}

TEST_F(HttpTest, TellsHttpErrorsFromNetworkErrors)
{
    const auto missing = Exchange(HttpRequest::Get(server.Url("/missing")));
    EXPECT_TRUE(missing.IsHttpError() && !missing.IsNetworkError());
    EXPECT_THAT(missing.Error(), testing::HasSubstr("404"));

    // The answer has 10 bytes and the connection drops after 4. Those 4 must not show up as a
    // body.
    server.Route("/cut", {.body = "half of it", .dropAfter = 4});
    server.Route("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.Route("/to-outside", {.status = 302, .headers = {{"Location", "http://192.0.2.1/"}}});
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer().Url();
    for (const auto& url : std::vector<std::string>{server.Url("/cut"), server.Url("/to-file"),
                                                    server.Url("/to-outside"), closedPort, "", "ftp://127.0.0.1/",
                                                    "https://example.invalid/", "http://127.0.0.1@example.invalid/"}) {
        const auto request = Exchange(HttpRequest::Get(url));
        EXPECT_TRUE(request.IsNetworkError()) << url;
        EXPECT_EQ(request.Body(), "") << url;
    }
}

TEST_F(HttpTest, NeverReadsLocalFiles)
{
    // With the limit to loopback lifted, it must be the file scheme itself that is refused.
    Network::SetLoopbackOnly(false);
    EXPECT_TRUE(Exchange(HttpRequest::Get("file:///etc/passwd")).IsNetworkError());
}

TEST_F(HttpTest, RefusedRequestsNeverLeave)
{
    // The line break in the value would start a header of its own, "Admin: 1", so the whole
    // request is refused.
    EXPECT_TRUE(Exchange(HttpRequest::Get(server.Url()).SetHeader("Token", "a\r\nAdmin: 1")).IsNetworkError());
    EXPECT_TRUE(Network::IsReachable());
    Network::SetReachable(false);
    EXPECT_TRUE(Exchange(HttpRequest::Get(server.Url())).IsNetworkError());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, ARetryFromACallbackReportsAFrameLaterEvenIfTheCallbackThrows)
{
    const auto retry = HttpRequest::Get("bad");
    // The first request reports in the first step. The retry is sent while that report runs, so it
    // belongs to the next frame, and the exception is logged without losing it.
    HttpRequest::Get("bad").Send([&](const HttpRequest&) {
        retry.Send();
        throw Error("callback failed");
    });
    Frame::Step();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("callback failed"));
    EXPECT_FALSE(retry.IsDone());
    Frame::Step();
    EXPECT_TRUE(retry.IsDone());
}

TEST_F(HttpTest, ASlowLoopbackServerTakesNoGameTime)
{
    // The server thinks for 150 ms of real time, three times the limit of 50 ms. The frame waits
    // for it while the game's clock moves one step of about 17 ms, so the limit is not reached.
    server.Route("/think", [](const auto&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return LoopbackServer::Response{"done"};
    });
    const DateTime before = Clock::UtcNow();
    const auto request = HttpRequest::Get(server.Url("/think")).SetTimeout(0.05f).Send();
    Frame::Step();
    EXPECT_EQ(request.Body(), "done");
    EXPECT_NEAR((Clock::UtcNow() - before).TotalMilliseconds(), 17, 1);
}

TEST_F(HttpTest, ReportsProgressAndFinishesOnTheRealClock)
{
    Clock::UseReal();
    const auto request = StalledDownload();
    EXPECT_EQ(request.Progress(), 0.25f);
    // Lets the server send the 300 bytes it held back.
    server.Resume();
    while (!request.IsDone())
        Frame::Step();
    EXPECT_EQ(request.Progress(), 1);
    EXPECT_EQ(request.Body().size(), 400u);
}

TEST_F(HttpTest, AbortsAndTimesOut)
{
    const auto aborted = StalledDownload(), late = StalledDownload();
    aborted.Abort();
    // The request cannot have waited longer than the clock has run, so this limit still lies
    // ahead: at an uptime of 2 s it is 3 s, with at least 1 s left.
    late.SetTimeout(static_cast<float>(Clock::Uptime()) + 1);
    Frame::Step();
    EXPECT_TRUE(aborted.IsNetworkError() && !aborted.IsTimedOut());
    EXPECT_FALSE(late.IsDone());
    while (!late.IsDone())
        Frame::Step();
    EXPECT_TRUE(late.IsNetworkError() && late.IsTimedOut());
    // Aborted and timed-out requests both leave the count of pending ones.
    EXPECT_EQ(Network::PendingRequests(), 0);
}

TEST_F(HttpTest, WithoutALimitOfItsOwnARequestGivesUpInRealTimeWhenItCannotConnectHearsNoMoreOrTakesTooLong)
{
    // Far apart, so that a loaded machine cannot make one limit pass for the other. The transfer library's
    // timers may fire a millisecond early.
    constexpr float ConnectLimit = 0.2f, StallLimit = 2, TotalLimit = 6;
    Network::SetTimeouts(ConnectLimit, StallLimit, TotalLimit);
    SilentPort full, silent;
    // Only this port is filled. The other still completes one handshake, so its request connects
    // and then runs into the stall limit instead.
    full.Fill();
    server.Route("/half", {.body = std::string(400, 'x'), .stallAfter = 200});
    // Never silent for long enough to stall, and done only after twice the whole limit.
    server.Route("/trickle", {.body = std::string(24, 'x'), .trickleSeconds = StallLimit / 4});
    struct Case {
        const char* what;
        HttpRequest request;
        double fromSeconds, toSeconds;
    };
    // The ranges tell the limits apart. Failing to connect must end between 0.18 and 1.5 s, before
    // the stall limit of 2 s; a stall between 1.8 and 6 s, before the whole limit; the trickle
    // between 5.4 and 9 s, before its answer would be complete at 12 s.
    const std::vector<Case> cases{
        {"never connects", HttpRequest::Get(full.Url()), ConnectLimit * 0.9, StallLimit * 0.75},
        {"connects and hears nothing", HttpRequest::Post(silent.Url(), "{}"), StallLimit * 0.9, StallLimit * 3},
        {"hears half an answer", HttpRequest::Get(server.Url("/half")), StallLimit * 0.9, StallLimit * 3},
        {"trickles", HttpRequest::Post(server.Url("/trickle"), "{}"), TotalLimit * 0.9, TotalLimit * 1.5},
    };
    const DateTime before = Clock::UtcNow();
    for (const Case& each : cases) {
        // One at a time, as a frame reports when all of its loopback requests have done.
        const RealClock::time_point start = RealClock::now();
        bool failed = false;
        each.request.Send([&failed](const HttpRequest& done) { failed = done.IsNetworkError() && done.IsTimedOut(); });
        const auto giveUp = start + std::chrono::duration<double>(each.toSeconds);
        while (!each.request.IsDone() && RealClock::now() < giveUp)
            Frame::Step();
        const double seconds = std::chrono::duration<double>(RealClock::now() - start).count();
        // Too late: it is no time-out that ends it now.
        each.request.Abort();
        // The callback writes to this round's failed, so the round must not end before the request
        // has reported.
        while (!each.request.IsDone())
            Frame::Step();
        EXPECT_TRUE(failed) << each.what;
        EXPECT_EQ(each.request.Body(), "") << each.what;
        EXPECT_GE(seconds, each.fromSeconds) << each.what;
        EXPECT_LT(seconds, each.toSeconds) << each.what;
    }
    // Frames waited for the loopback requests, so the game's clock hardly moved.
    EXPECT_LT((Clock::UtcNow() - before).TotalSeconds(), 0.1);
}

TEST_F(HttpTest, ALimitOfTheCallersOwnTakesThePlaceOfTheNetworksLimits)
{
    Network::SetTimeouts(0.05f, 0.05f);
    Network::SetLoopbackPatience(0);
    SilentPort silent;
    // The port stays silent for 300 ms, six times the network's limit of 50 ms, and only the
    // caller's 600 s may count.
    const auto patient = HttpRequest::Post(silent.Url(), "{}").SetTimeout(600).Send();
    for (const auto end = RealClock::now() + std::chrono::milliseconds(300); RealClock::now() < end;) {
        Frame::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(patient.IsDone());
}

} // namespace
} // namespace engine
