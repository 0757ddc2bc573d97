#pragma once

#include "content/bundles/BundleLoader.h"
#include "core/MonoSingleton.h"

/// A second bundle loader, which shares nothing with the game's own.
class RemoteFileLoader : public MonoSingleton<RemoteFileLoader>, public BundleLoader {
public:
    RemoteFileLoader();

    void Init() override { InitLoader(); }

    Event<const std::string&> OnRemoteFileLoad;

private:
    void OnBundleLoaded(const std::string& bundleName) override { OnRemoteFileLoad.Raise(bundleName); }
};
