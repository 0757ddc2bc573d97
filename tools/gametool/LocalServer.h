#pragma once

#include <string>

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
