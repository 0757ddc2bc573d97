#pragma once

#include "core/MonoSingleton.h"
#include "engine/assets/Assets.h"

class AudioContainer;

/// Downloads the content bundles and finds assets in them, or else among the built-in ones.
class AssetBundlesLoader : public MonoSingleton<AssetBundlesLoader> {
public:
    static engine::Asset<AudioContainer> GetAudioContainer(const std::string& assetName);
};
