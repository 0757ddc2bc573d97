// The players' faces of the local server, asked for by thousands of players and by requests that no game sends.

// The packaged library was built with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <numeric>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <thread>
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
    // rather than waiting for all the faces asked for before it.
    const ServerPlayer player(server.Url(),
                              Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value_or(""));
    const std::string address = server.Url().substr(server.Url().find("//") + 2);
    const int port = std::stoi(address.substr(address.find(':') + 1));
    std::vector<int> connections;
    for (int i = 0; i < 300; ++i) {
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connections.push_back(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        ASSERT_EQ(connect(connections.back(), reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        const std::string request = fmt::format("GET /avatars/Never{}.png HTTP/1.1\r\nConnection: close\r\n\r\n", i);
        ASSERT_EQ(send(connections.back(), request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
    }
    ASSERT_TRUE(player.Ok("state.check", Json::Object()));
    // The faces answered by now are whole and closed; those still being drawn or waiting are not.
    int answered = 0;
    for (const int connection : connections) {
        pollfd readable{connection, POLLIN, 0};
        answered += poll(&readable, 1, 0) > 0;
    }
    EXPECT_LT(answered, 150) << "of the 300 faces were answered before the state check";
    for (const int connection : connections)
        close(connection);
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
