#pragma once

#include "engine/assets/Assets.h"

class GameSettings;
class GeneralSettings;

/// The way to the built-in resources and the settings assets.
class ResourceManager {
public:
    /// The built-in resource at `path`, or at "path/name"; empty, with a log line, when there is none.
    template <class T>
    static engine::Asset<T> GetResource(const std::string& path, const std::string& name = "")
    {
        return std::static_pointer_cast<T>(
            GetResource(engine::AssetKind::Of<T>(), name.empty() ? path : path + "/" + name));
    }

    static engine::Asset<GeneralSettings> GetGeneralSettings();
    static engine::Asset<GameSettings> GetGameSettings();

private:
    static engine::Asset<engine::Resource> GetResource(const engine::AssetKind& kind, const std::string& path);
};
