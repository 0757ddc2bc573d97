#include <csignal>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <chrono>
#include <thread>

#include "engine/base/Folders.h"
#include "engine/net/HttpRequest.h"
#include "support/EngineTest.h"

extern char** environ;

using namespace engine;

namespace {

constexpr int UsualPort = 47600;

/// The local server in a process of its own, with what it printed on its first line.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> options)
    {
        const std::string program = ProgramFolder() + "/orvandel-server";
        options.insert(options.begin(), {program, "--data", DataFolder()});
        std::vector<char*> arguments;
        for (std::string& option : options)
            arguments.push_back(option.data());
        arguments.push_back(nullptr);

        int output[2];
        if (pipe(output) != 0)
            throw Error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const int failure = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (failure != 0)
            throw Error("cannot start {}", program);
        for (char c; read(output[0], &c, 1) == 1 && c != '\n';)
            line += c;
        close(output[0]);
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess()
    {
        if (process > 0 && !exited)
            kill(process, SIGKILL);
        if (process > 0 && !exited)
            waitpid(process, nullptr, 0);
    }

    /// Waits for the end of a process that has not printed its address.
    int ExitCode()
    {
        int status = 0;
        waitpid(process, &status, 0);
        exited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t process = 0;
    bool exited = false;
    std::string line;
};

/// Keeps a loopback port busy for as long as it lives: by listening on it, or by finding that something else already
/// does. The port lies in the range that the system hands out for connections' own ends, so another program may hold
/// it; and whatever holds it may let go at any moment, so a test that did not take it itself must check afterwards.
class BusyPort {
public:
    explicit BusyPort(int port)
    {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // A closed connection's wait of a minute does not count as busy: a listener binds beside it.
        const int reuse = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        ours = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (ours)
            listen(socket, 1);
    }
    BusyPort(const BusyPort&) = delete;
    ~BusyPort() { close(socket); }

    /// Whether this listens on the port, rather than something else that may let go of it.
    bool Ours() const { return ours; }

private:
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    bool ours = false;
};

class ServerPortTest : public EngineTest {
protected:
    /// What a server at that address answers to a request that needs no login.
    std::string Answer(const std::string& url)
    {
        const auto request = HttpRequest::Post(url + "v2/state.check", "{}").Send();
        // A server process just started on a loaded machine may be slower than a frame is willing to wait.
        EXPECT_TRUE(RunInRealTimeUntil([&] { return request.IsDone(); }, 60));
        return request.Body();
    }
};

TEST_F(ServerPortTest, WhenTheUsualPortIsBusyTheServerTakesAFreeOneAndSaysWhich)
{
    const std::string usualAddress = fmt::format("http://127.0.0.1:{}/", UsualPort);
    for (int attempt = 1;; ++attempt) {
        const BusyPort busy(UsualPort);
        ServerProcess server({});
        // Another program held the port and let go of it before the server looked: the port was free after all.
        if (!busy.Ours() && server.line == usualAddress && attempt < 10)
            continue;
        ASSERT_THAT(server.line, testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/"));
        EXPECT_NE(server.line, usualAddress);
        EXPECT_THAT(Answer(server.line), testing::HasSubstr("\"status\":\"tokenexpire\""));

        // A port that was asked for is that one or none.
        ServerProcess strict({"--port", std::to_string(UsualPort)});
        if (!busy.Ours() && !strict.line.empty() && attempt < 10)
            continue;
        EXPECT_EQ(strict.line, "");
        EXPECT_EQ(strict.ExitCode(), 1);
        return;
    }
}

} // namespace
