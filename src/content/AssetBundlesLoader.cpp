#include "content/AssetBundlesLoader.h"

#include "content/ResourceManager.h"
#include "core/Pending.h"
#include "core/audio/AudioContainer.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AssetBundlesLoader, engine::Component);

engine::Asset<AudioContainer> AssetBundlesLoader::GetAudioContainer(const std::string& assetName)
{
    Pending(); // The bundle "audio" comes first once bundles load.
    return ResourceManager::GetResource<AudioContainer>("BundleAudio", assetName);
}
