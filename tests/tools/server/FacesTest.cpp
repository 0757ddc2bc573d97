// The players' faces of the local server, asked for by thousands of players and by requests that no game sends.

// The packaged library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <numeric>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>

#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "gametool/LocalServer.h"
#include "server/ConstantsNetwork.h"
#include "support/EngineTest.h"
#include "support/ServerPlayer.h"

using namespace engine;
using std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

/// Built with the sanitizers, the server's allocator keeps what is freed for a while, so its memory says little.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool SanitizersAllocate = true;
#else
constexpr bool SanitizersAllocate = false;
#endif

/// A connection to the server's port on this machine; -1 when none opened.
int Connect(uint16_t port)
{
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int stamped = 1;
    if (connection < 0 || setsockopt(connection, SOL_SOCKET, SO_TIMESTAMPNS, &stamped, sizeof stamped) != 0 ||
        connect(connection, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        if (connection >= 0)
            close(connection);
        return -1;
    }
    return connection;
}

bool SendAll(int connection, const std::string& bytes)
{
    return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

/// The system's clock that stamps what arrives: what arrives from now on is stamped later.
std::chrono::nanoseconds ReceivedBy()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// When the first bytes of an answer reached this machine, waiting for them that long; nothing when none came. It
/// takes the first byte.
std::optional<std::chrono::nanoseconds> ArrivalOf(int connection, std::chrono::milliseconds patience)
{
    pollfd readable{connection, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(patience.count())) <= 0)
        return std::nullopt;
    char byte = 0;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))] = {};
    iovec into{&byte, 1};
    msghdr message{.msg_iov = &into, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
    if (recvmsg(connection, &message, MSG_DONTWAIT) != 1)
        return std::nullopt;
    for (cmsghdr* each = CMSG_FIRSTHDR(&message); each; each = CMSG_NXTHDR(&message, each)) {
        if (each->cmsg_level == SOL_SOCKET && each->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(each), sizeof stamp);
            return std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec);
        }
    }
    ADD_FAILURE() << "an answer came without the time of its arrival";
    return std::nullopt;
}

/// What is left of an answer up to its end.
std::string AnswerOf(int connection)
{
    std::string rest;
    char bytes[4096];
    for (pollfd readable{connection, POLLIN, 0}; poll(&readable, 1, 10'000) > 0;) {
        const ssize_t count = read(connection, bytes, sizeof bytes);
        if (count <= 0)
            break;
        rest.append(bytes, static_cast<size_t>(count));
    }
    return rest;
}

class FacesTest : public EngineTest {
protected:
    httplib::Client Client() const
    {
        httplib::Client client(server.Url().substr(0, server.Url().size() - 1));
        client.set_read_timeout(15s);
        return client;
    }
    double ServerMegabytes() const
    {
        const std::string status = Files::Read(fmt::format("/proc/{}/status", server.Process())).value_or("");
        const size_t at = status.find("VmRSS:");
        return at == status.npos ? 0 : std::strtod(status.c_str() + at + 6, nullptr) / 1024;
    }

    gametool::LocalServer server;
};

TEST_F(FacesTest, TheFacesOfThousandsOfPlayersAreAFewThousandLooksKeptOnce)
{
    // Kept for each player, 20,000 faces would take over a hundred megabytes; the 2,160 looks take about 16.
    constexpr int Threads = 16, Each = 1250;
    const double before = ServerMegabytes();
    std::vector<std::set<std::string>> seen(Threads);
    std::vector<int> failed(Threads);
    std::vector<std::thread> askers;
    for (int t = 0; t < Threads; ++t)
        askers.emplace_back([&, t] {
            httplib::Client client = Client();
            for (int i = 0; i < Each; ++i) {
                const auto face = client.Get(fmt::format("/avatars/P{}x{}.png", t, i));
                if (face && face->status == 200)
                    seen[t].insert(Sha256(face->body));
                else
                    ++failed[t];
            }
        });
    for (std::thread& asker : askers)
        asker.join();
    std::set<std::string> looks;
    for (const auto& each : seen)
        looks.insert(each.begin(), each.end());
    EXPECT_EQ(std::accumulate(failed.begin(), failed.end(), 0), 0);
    EXPECT_GT(looks.size(), 1000u);
    EXPECT_LE(looks.size(), 2160u);
    if (!SanitizersAllocate)
        EXPECT_LT(ServerMegabytes() - before, 48);
}

TEST_F(FacesTest, AStateCheckBesideHundredsOfFacesNeverDrawnIsAnsweredBesideThem)
{
    // Each face is drawn by a worker of its own, beside the others, and the player's request takes the next worker
    // rather than waiting for all the faces asked for before it. Had it waited its turn, the server's other workers
    // could hold no more than their own faces unanswered once the state check was answered. What counts is when each
    // answer reached this machine, by the system's clock, so that a loaded machine that runs this test late counts
    // the same.
    constexpr int Faces = 480, Workers = 16;
    const ServerPlayer player(server.Url(),
                              Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value_or(""));
    const std::string address = server.Url().substr(server.Url().find("//") + 2);
    const auto port = static_cast<uint16_t>(std::stoi(address.substr(address.find(':') + 1)));
    int informative = 0;
    for (int round = 0; round < 5 && informative == 0; ++round) {
        std::vector<int> faces;
        for (int i = 0; i < Faces; ++i) {
            faces.push_back(Connect(port));
            ASSERT_GE(faces.back(), 0);
            ASSERT_TRUE(SendAll(faces.back(), fmt::format("GET /avatars/Never{}x{}.png HTTP/1.1\r\n"
                                                          "Connection: close\r\n\r\n",
                                                          round, i)));
        }
        // The game signs no request that says nothing.
        const int check = Connect(port);
        ASSERT_GE(check, 0);
        ASSERT_TRUE(SendAll(check, fmt::format("POST /v2/state.check HTTP/1.1\r\nAuthorization: Session {}\r\n"
                                               "Content-Type: application/json\r\nContent-Length: 2\r\n"
                                               "Connection: close\r\n\r\n{{}}",
                                               player.Session())));
        const auto sent = ReceivedBy();
        const auto answered = ArrivalOf(check, 60s);
        ASSERT_TRUE(answered) << "the state check was never answered";
        int before = 0, overtaken = 0;
        for (const int face : faces) {
            if (const auto arrived = ArrivalOf(face, 0s)) {
                before += *arrived <= sent;
                overtaken += *arrived > sent && *arrived <= *answered;
            }
        }
        // Its first byte was taken with the time of its arrival.
        const std::string answer = AnswerOf(check);
        EXPECT_TRUE(answer.starts_with("TTP/1.1 200") && answer.find(R"("status":"ok")") != answer.npos) << answer;
        const int waiting = Faces - before;
        SCOPED_TRACE(fmt::format("round {}: {} faces answered before the state check was sent, {} after it and "
                                 "before its answer",
                                 round, before, overtaken));
        // With only a few still waiting, waiting one's turn would look no different.
        if (waiting >= 4 * Workers) {
            ++informative;
            EXPECT_GE(waiting - overtaken, Workers) << "faces asked for before the state check were unanswered at its "
                                                       "answer";
        }
        for (const int face : faces)
            close(face);
        close(check);
    }
    EXPECT_GT(informative, 0) << "the faces were always answered before the state check could be sent";
}

TEST_F(FacesTest, AFaceAskedForWithADamagedOrHugeNameIsRefusedAtOnceAndTheServerGoesOn)
{
    // Paths of over 8 KB are refused before anything looks at them.
    const std::string huge(60'000, 'A'), long_(8'000, 'A');
    const struct {
        std::string path;
        int status;
    } cases[] = {
        {"/avatars/" + huge + ".png", 414},
        {"/avatars/" + long_ + ".png", 404},
        {"/avatars/" + std::string(25, 'A') + ".png", 404},
        {"/avatars/AB%00C.png", 404},
        {"/avatars/%C3%A9.png", 404},
        {"/avatars/ABC.png/" + long_, 404},
        {"/avatars/" + long_.substr(0, 24) + "/" + long_ + ".png", 404},
        {"/avatars/ABC.png?" + huge, 414},
        {"/avatars/ABC.png?" + long_, 200},
    };
    httplib::Client client = Client();
    for (const auto& [path, status] : cases) {
        const auto start = steady_clock::now();
        const auto answer = client.Get(path);
        ASSERT_TRUE(answer) << path.substr(0, 60) << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, status) << path.substr(0, 60);
        EXPECT_LT(steady_clock::now() - start, 2s) << path.substr(0, 60);
    }
    const ServerPlayer player(server.Url(),
                              Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value_or(""));
    EXPECT_TRUE(player.Ok("state.check", Json::Object()));
}

} // namespace
