#pragma once

#include <memory>
#include <string>

#include "engine/bundles/DownloadCache.h"

namespace engine {

class Bundle;

/// Gets a content bundle: from the download cache when it holds that address and version, else from the address, and
/// then into the cache. A damaged cached copy is fetched again; a damaged download fails and is not cached.
/// A routine can await it. Copies share the request, and its outcome never shows before the next frame.
class BundleRequest {
public:
    static BundleRequest Send(const std::string& url, CacheVersion version);

    /// Ends an unfinished download as a network error.
    void Abort() const;

    bool IsDone() const;
    /// 0 to 1.
    float Progress() const;
    /// The HTTP status; 0 for a bundle from the cache, and when no answer came.
    int Status() const;
    /// No complete answer came, or it was not a bundle.
    bool IsNetworkError() const;
    bool IsHttpError() const { return Status() >= 400; }
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
    /// A whole answer came, but it was no bundle: the file itself is damaged.
    bool IsDamaged() const;
    /// Describes a failure; otherwise empty.
    std::string Error() const;
    /// The opened bundle; empty until done, and after a failure.
    std::shared_ptr<Bundle> Content() const;

private:
    struct State;

    BundleRequest();

    std::shared_ptr<State> state;
};

} // namespace engine
