#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class HttpTransfer;
class Object;

/// One exchange with an http or https address. Certificates are checked and redirects followed.
///
///     auto request = HttpRequest::Post(url, json).SetHeader("Content-Type", "application/json");
///     co_await request.Send();
///     if (request.Failed()) ...
///
/// Copies share the exchange, which runs to its end even when no copy is kept. The outcome, a failure included, never
/// shows before the frame after `Send`.
class HttpRequest {
public:
    using Callback = std::function<void(const HttpRequest&)>;

    static HttpRequest Get(std::string url) { return {"GET", std::move(url), ""}; }
    /// The body goes out as it is, as "application/octet-stream" unless "Content-Type" is set.
    static HttpRequest Post(std::string url, std::string body);
    static HttpRequest Delete(std::string url) { return {"DELETE", std::move(url), ""}; }

    /// Replaces a header of the same name. Headers go out in the order in which they were set.
    HttpRequest SetHeader(const std::string& name, std::string value) const;
    /// Limits the whole exchange, in unscaled seconds. Without it the network's connect, stall and total limits apply:
    /// see `Network::SetTimeouts`.
    HttpRequest SetTimeout(float seconds) const;

    /// Starts the exchange, once; a routine can await the result. `onDone` runs once, whatever the outcome.
    HttpRequest Send(Callback onDone = {}) const;
    /// For a callback that captures `owner`: should that be destroyed meanwhile, its tombstone stays for the callback.
    HttpRequest Send(const Object* owner, Callback onDone) const;
    /// Ends an unfinished exchange as a network error.
    void Abort() const;

    const std::string& Url() const;
    bool IsDone() const;
    /// 0 to 1. It stays 0 until the end when the server does not announce a size.
    float Progress() const;
    std::int64_t DownloadedBytes() const;

    /// The HTTP status; 0 until done, and when no answer came.
    int Status() const;
    /// The bytes of the answer, whatever its status; empty until done and after a network error.
    const std::string& Body() const;
    /// No complete answer came: a bad address, no connection, a broken transfer, a time-out or an abort.
    bool IsNetworkError() const;
    /// The status is 400 or more.
    bool IsHttpError() const { return Status() >= 400; }
    bool IsTimedOut() const;
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
    /// Describes a failure; otherwise empty.
    std::string Error() const;

private:
    HttpRequest(std::string method, std::string url, std::string body);

    std::shared_ptr<HttpTransfer> transfer;
};

} // namespace engine
