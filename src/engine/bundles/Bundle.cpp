/*
 * Unpacks a zip into a private asset source and looks assets up there. Assets handed out are also
 * remembered, so that Unload can find the templates among them.
 */
#include "engine/bundles/Bundle.h"

#include "engine/assets/Template.h"
#include "engine/data/Files.h"
#include "engine/data/Zip.h"

namespace engine {

Bundle::Bundle(std::string_view archive, std::string bundleName) : name(std::move(bundleName))
{
    // Uses the member, because bundleName has already been moved from.
    for (auto& [path, contents] : ReadZip(archive, name))
        source->AddFile(path, [contents = std::move(contents)] { return contents; });
}

Asset<Resource> Bundle::Load(const AssetKind& kind, std::string_view path)
{
    const size_t extensionSize = Files::ExtensionOf(path).size();
    while (true) {
        // Each round tries the path as given, then without its extension, and then drops the first
        // folder: "A/B/c.x" is followed by "B/c.x" and "c.x".
        for (const std::string_view candidate : {path, path.substr(0, path.size() - extensionSize)}) {
            if (Asset<Resource> asset = source->Load(kind, candidate))
                return Remember(std::move(asset));
        }
        const size_t slash = path.find('/');
        if (slash == std::string_view::npos)
            return nullptr;
        path.remove_prefix(slash + 1);
    }
}

Asset<Resource> Bundle::LoadByName(const AssetKind& kind, std::string_view assetName)
{
    return Remember(source->LoadByName(kind, assetName));
}

void Bundle::Unload(bool destroyLoaded)
{
    // The list is emptied first, so a second Unload has nothing left to destroy. A null entry from
    // a failed LoadByName fails the cast and is skipped.
    for (const Asset<Resource>& asset : std::exchange(taken, {})) {
        auto* loaded = dynamic_cast<Template*>(asset.get());
        if (destroyLoaded && loaded && loaded->Root())
            DestroyImmediately(loaded->Root());
    }
    // An empty source rather than null, since both loads use it unchecked.
    source = std::make_unique<AssetSource>();
}

Asset<Resource> Bundle::Remember(Asset<Resource> asset)
{
    taken.insert(asset);
    return asset;
}

} // namespace engine
