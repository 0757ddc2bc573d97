#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// What an `HttpRequest` asks and what came of it. Only the network code uses it.
class HttpTransfer {
public:
    std::string method, url, upload;
    std::vector<std::pair<std::string, std::string>> headers;
    float timeout = 0;

    bool sent = false, aborted = false, done = false, timedOut = false;
    std::int64_t downloaded = 0, announcedSize = 0;
    int status = 0;
    std::string body, networkError;
};

/// Runs a transfer over the coming frames, then calls `onDone`.
void StartTransfer(std::shared_ptr<HttpTransfer> transfer, std::function<void()> onDone);

} // namespace engine
