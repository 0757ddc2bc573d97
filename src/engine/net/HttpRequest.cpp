/*
 * A thin, copyable front for one shared `HttpTransfer`. The setters fill it in, `Send` passes it
 * to the network code, and the getters read what that code writes back. The const methods can
 * change it because only the pointer is const, and every copy sees the change.
 */
#include "engine/net/HttpRequest.h"

#include "engine/base/Log.h"
#include "engine/data/Strings.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/Object.h"

namespace engine {

HttpRequest::HttpRequest(std::string method, std::string url, std::string body)
    : transfer(std::make_shared<HttpTransfer>(std::move(method), std::move(url), std::move(body)))
{
}

HttpRequest HttpRequest::Post(std::string url, std::string body)
{
    return HttpRequest("POST", std::move(url), std::move(body)).SetHeader("Content-Type", "application/octet-stream");
}

HttpRequest HttpRequest::SetHeader(const std::string& name, std::string value) const
{
    auto& headers = transfer->headers;
    // Ignores case, so a caller's "content-type" replaces the default that `Post` has set.
    std::erase_if(headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
    headers.emplace_back(name, std::move(value));
    return *this;
}

HttpRequest HttpRequest::SetTimeout(float seconds) const
{
    transfer->timeout = seconds;
    return *this;
}

HttpRequest HttpRequest::Send(Callback onDone) const
{
    // Marks the exchange as sent before it starts; copies share the mark, so a second `Send` on
    // any of them throws.
    if (std::exchange(transfer->sent, true))
        throw engine::Error("An HTTP request can be sent only once");
    // The closure holds a copy of the request, which keeps the transfer alive for the callback.
    StartTransfer(transfer, [request = *this, onDone = std::move(onDone)] {
        if (onDone)
            onDone(request);
    });
    return *this;
}

HttpRequest HttpRequest::Send(const Object* owner, Callback onDone) const
{
    // `pin` is never read; it only has to live as long as the closure.
    return Send(
        [pin = Pin(ObjectRef(owner)), onDone = std::move(onDone)](const HttpRequest& request) { onDone(request); });
}

void HttpRequest::Abort() const
{
    // Only raises a flag. The connection closes when the network code next checks its limits.
    transfer->aborted = true;
}

const std::string& HttpRequest::Url() const
{
    return transfer->url;
}

bool HttpRequest::IsDone() const
{
    return transfer->done;
}

float HttpRequest::Progress() const
{
    if (IsDone() && !IsNetworkError())
        return 1;
    const auto size = static_cast<float>(transfer->announcedSize);
    // 300 of 1200 bytes gives 0.25. An unknown size is not positive and gives 0.
    return size > 0 ? std::min(static_cast<float>(transfer->downloaded) / size, 1.f) : 0;
}

std::int64_t HttpRequest::DownloadedBytes() const
{
    return transfer->downloaded;
}

int HttpRequest::Status() const
{
    return transfer->status;
}

const std::string& HttpRequest::Body() const
{
    return transfer->body;
}

bool HttpRequest::IsNetworkError() const
{
    return !transfer->networkError.empty();
}

bool HttpRequest::IsTimedOut() const
{
    return transfer->timedOut;
}

std::string HttpRequest::Error() const
{
    // A network error wins over the status: an answer of 500 that was then aborted reads "Request
    // aborted".
    return IsHttpError() && !IsNetworkError() ? fmt::format("HTTP status {}", Status()) : transfer->networkError;
}

} // namespace engine
