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
    ~LocalServer() { Stop(); }

    /// Ends in a slash.
    const std::string& Url() const { return url; }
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

    std::string folder;
    std::string url;
    int port = 0;
    int process = 0;
};

} // namespace gametool
