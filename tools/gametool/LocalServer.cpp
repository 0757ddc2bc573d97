#include "gametool/LocalServer.h"

#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "game/settings/GeneralSettings.h"
#include "platform/DesktopFacebook.h"
#include "server/ConstantsNetwork.h"

using namespace engine;

namespace gametool {

LocalServer::LocalServer(std::string ownFolder) : folder(ownFolder.empty() ? DataFolder() : std::move(ownFolder))
{
    Restart();
    // The game signs its requests with the server's key, and its desktop Facebook signs access tokens with the other.
    for (const char* key : {ConstantsNetwork::KeyFileName, platform::DesktopFacebook::KeyFileName}) {
        const std::string file = std::string("/") + key;
        Files::Write(DataFolder() + file, Files::Read(folder + file).value(), FileAccess::OwnerOnly).OrThrow();
    }
    Use(url);
}

LocalServer::~LocalServer()
{
    Kill();
    ReleasePort();
}

void LocalServer::Use(const std::string& url)
{
    ConstantsNetwork::UseServer(url);
}

void LocalServer::Restart()
{
    Kill();
    ReleasePort();
    const std::string program = ProgramFolder() + "/orvandel-server";
    // In the moment between letting go of the port and the server's taking it, or when it could not be held, the port
    // may go to another process, such as a connection that the system gave it as its own end; such a port comes free
    // again soon, so a fixed port is tried for a few seconds.
    for (int attempt = 0; !Launch(program); ++attempt) {
        if (port == 0 || attempt == 50)
            throw Error("{} did not start", program);
        usleep(100'000);
    }
    port = std::stoi(url.substr(url.rfind(':') + 1));
}

bool LocalServer::Launch(const std::string& program)
{
    const std::string portText = std::to_string(port);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (process = fork()) < 0)
        throw Error("cannot start {}", program);
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--data", folder.c_str(), "--port", portText.c_str(), nullptr);
        _exit(127);
    }

    close(output[1]);
    url.clear();
    for (char c; read(output[0], &c, 1) == 1 && c != '\n';)
        url += c;
    close(output[0]);
    if (url.empty())
        Kill();
    return !url.empty();
}

bool LocalServer::PutAdminMail(const std::string& userTag, const std::string& subject, const std::string& body,
                               const std::vector<std::pair<std::string, int>>& attachments) const
{
    const std::string program = ProgramFolder() + "/orvandel-server";
    std::vector<std::string> arguments = {program, "--data", folder, "mail", userTag, subject, body};
    for (const auto& [type, amount] : attachments)
        arguments.push_back(type + "=" + std::to_string(amount));
    const pid_t child = fork();
    if (child < 0)
        throw Error("cannot start {}", program);
    if (child == 0) {
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        execv(program.c_str(), pointers.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void LocalServer::Stop()
{
    Kill();
    if (port != 0 && portHolder < 0)
        HoldPort();
}

void LocalServer::Kill()
{
    if (process <= 0)
        return;
    kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
}

void LocalServer::HoldPort()
{
    portHolder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The server's last connections may still linger on the port; they do not keep it from being held.
    const int yes = 1;
    setsockopt(portHolder, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (portHolder >= 0 && bind(portHolder, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        ReleasePort();
}

void LocalServer::ReleasePort()
{
    if (portHolder >= 0)
        close(std::exchange(portHolder, -1));
}

} // namespace gametool
