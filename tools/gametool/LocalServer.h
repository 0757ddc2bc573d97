#pragma once

#include <string>
#include <vector>

namespace gametool {

/// An `orvandel-server` of one's own on a free port, which the game talks to while it lives.
class LocalServer {
public:
    /// Keeps its database and key in that folder; by default in the game's data folder.
    explicit LocalServer(std::string folder = {});
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

    /// Ends in a slash.
    const std::string& Url() const { return url; }
    /// The server's process id; 0 while it is down.
    int Process() const { return process; }
    /// Takes the server down. Its port stays taken meanwhile, so that a connection to it is refused: the system would
    /// otherwise hand it to the next program that asks for a free port, such as another run's server, which the game
    /// would then talk to.
    void Stop();
    /// Comes back on the same port, having forgotten every session.
    void Restart();

    /// Puts the game's own mail with these attachments (type, amount) into a player's mailbox, as the server's
    /// keepers do; false when the server refused.
    bool PutAdminMail(const std::string& userTag, const std::string& subject, const std::string& body,
                      const std::vector<std::pair<std::string, int>>& attachments) const;

    /// Points the game at any server.
    static void Use(const std::string& url);

private:
    /// Starts the server on `port` and reads its address; false when it did not start.
    bool Launch(const std::string& program);
    void Kill();
    /// Binds the port without listening on it, unless something else holds it.
    void HoldPort();
    void ReleasePort();

    std::string folder;
    std::string url;
    int port = 0;
    int process = 0;
    /// The socket that keeps the port while the server is down.
    int portHolder = -1;
};

} // namespace gametool
