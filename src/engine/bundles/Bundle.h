#pragma once

#include <set>

#include "engine/assets/Assets.h"

namespace engine {

/// An opened content bundle: a zip laid out like `assets/` (docs/formats/bundle.md). Lookups ignore letter case, and
/// a missing asset is an empty result.
class Bundle {
public:
    /// Throws an error that names the bundle when the archive is damaged.
    Bundle(std::string_view archive, std::string name);

    const std::string& Name() const { return name; }

    /// By path. Leading folders that the bundle lacks are skipped and the type decides the extension, so
    /// "Project/Prefabs/Crate.prefab" finds "Prefabs/Crate.mould".
    template <class T>
    Asset<T> Load(std::string_view path)
    {
        return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), path));
    }
    Asset<Resource> Load(const AssetKind& kind, std::string_view path);
    /// By file name alone, in whatever folder.
    template <class T>
    Asset<T> LoadByName(std::string_view assetName)
    {
        return std::static_pointer_cast<T>(LoadByName(AssetKind::Of<T>(), assetName));
    }
    Asset<Resource> LoadByName(const AssetKind& kind, std::string_view assetName);

    /// Lets go of the contents; later loads find nothing. With `destroyLoaded` the templates taken from the bundle are
    /// destroyed (not their copies). Other assets live for as long as somebody holds them.
    void Unload(bool destroyLoaded);

private:
    Asset<Resource> Remember(Asset<Resource> asset);

    std::string name;
    std::unique_ptr<AssetSource> source = std::make_unique<AssetSource>();
    std::set<Asset<Resource>> taken;
};

} // namespace engine
