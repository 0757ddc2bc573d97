/*
 * Tries the cache first and falls back to an HTTP download, whose callback opens the bundle and
 * stores its bytes. The result lives in a State shared by the copies of a request and the
 * callback. The queries derive their answers from two things: whether a download exists and
 * whether a bundle was opened.
 */
#include "engine/bundles/BundleRequest.h"

#include "engine/base/Log.h"
#include "engine/bundles/Bundle.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Time.h"

namespace engine {

struct BundleRequest::State {
    // A cached bundle is open as soon as Send returns; comparing frames with this one holds the
    // outcome back until the next.
    std::int64_t startFrame = Time::FrameCount();
    /// Empty when the cache served the bundle.
    std::optional<HttpRequest> download;
    std::shared_ptr<Bundle> bundle;
    /// Why the last bytes that were tried are no bundle.
    std::string damage;

    bool Open(std::string_view archive, const std::string& url)
    {
        try {
            bundle = std::make_shared<Bundle>(archive, url);
        } catch (const std::exception& error) {
            damage = error.what();
            LogWarning("{}", damage);
        }
        return bundle != nullptr;
    }
};

BundleRequest::BundleRequest() : state(std::make_shared<State>()) {}

BundleRequest BundleRequest::Send(const std::string& url, CacheVersion version)
{
    BundleRequest request;
    // If the cached bytes don't open, control falls through to the download, and a good answer
    // then overwrites the copy.
    if (const auto cached = DownloadCache::Read(url, version); cached && request.state->Open(*cached, url))
        return request;

    // The callback holds the state itself, so the download can finish and be cached even if the
    // caller drops the request.
    request.state->download = HttpRequest::Get(url).Send([state = request.state, version](const HttpRequest& answer) {
        // Opening comes before storing, which keeps damaged bytes out of the cache.
        if (answer.Failed() || !state->Open(answer.Body(), answer.Url()))
            return;
        // A full disk only costs another download next time.
        if (const FileResult stored = DownloadCache::Store(answer.Url(), version, answer.Body()); !stored)
            LogWarning("{}", stored.error);
    });
    return request;
}

void BundleRequest::Abort() const
{
    if (state->download)
        state->download->Abort();
}

bool BundleRequest::IsDone() const
{
    return state->download ? state->download->IsDone() : Time::FrameCount() != state->startFrame;
}

float BundleRequest::Progress() const
{
    return state->download ? state->download->Progress() : 1;
}

int BundleRequest::Status() const
{
    return state->download ? state->download->Status() : 0;
}

bool BundleRequest::IsNetworkError() const
{
    // Covers damaged downloads too: status 200 with an unreadable body is true here and in
    // IsDamaged, while status 404 is false in both.
    return IsDone() && !state->bundle && !IsHttpError();
}

bool BundleRequest::IsDamaged() const
{
    return IsDone() && !state->bundle && state->download && !state->download->Failed();
}

std::string BundleRequest::Error() const
{
    if (!Failed())
        return "";
    // A failure implies a download, because a request served by the cache has a bundle and status
    // 0. The pointer is therefore set here.
    return state->download->Failed() ? state->download->Error() : state->damage;
}

std::shared_ptr<Bundle> BundleRequest::Content() const
{
    return IsDone() ? state->bundle : nullptr;
}

} // namespace engine
