#pragma once

#include "engine/reflect/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resource;

/// Assets are shared and mutable: every load of one path gives the same object.
template <class T>
using Asset = std::shared_ptr<T>;

/// The base of all assets. A settings asset derives from it, describes its fields, registers with
/// `ENGINE_TYPE(T, engine::Resource)` and is stored as `{"type": "T", ...}` in a file `NAME.asset`.
class Resource {
public:
    static void Describe(TypeBuilder<Resource>& type);
    virtual ~Resource() = default;

    /// The file's name without folder and extension, or the name within its file.
    const std::string& Name() const { return resourceName; }
    void SetName(std::string name) { resourceName = std::move(name); }
    /// What it was loaded by; empty for one made in place.
    const std::string& AssetPath() const { return resourcePath; }

    /// For a file that holds several assets: the one addressed as "path#name".
    virtual Asset<Resource> Member(std::string_view /*name*/) { return nullptr; }
    virtual std::vector<std::string> MemberNames() const { return {}; }

private:
    friend class AssetSource;

    std::string resourceName;
    std::string resourcePath;
};

/// The bytes of a file: a level, a text table. Any file can be loaded as one.
struct TextAsset : Resource {
    std::string text;
};

/// The type that a load asks for.
struct AssetKind {
    const std::type_info& type;
    /// The resource as that type, or null.
    void* (*cast)(Resource& resource);

    template <class T>
    static AssetKind Of()
    {
        return {typeid(T), [](Resource& resource) -> void* { return dynamic_cast<T*>(&resource); }};
    }
};

/// What a loader is given.
struct AssetFile {
    /// With its extension, for messages.
    std::string fileName;
    /// Without it.
    std::string path;
    std::string bytes;
    /// Makes the asset loadable before it is complete, for files that may refer to one another.
    std::function<void(Asset<Resource>)> publish;
};

/// Registers how files with some extensions become a `T`, or a resource whose members are `T`s. Meant to be a static:
///
///     const AssetLoader loader(AssetKind::Of<Sprite>(), {".svg", ".png"}, LoadSprite);
///
/// A loader throws for a malformed file; that is reported as an engine error naming the file.
class AssetLoader {
public:
    using Function = std::function<Asset<Resource>(const AssetFile& file)>;

    AssetLoader(AssetKind kind, std::vector<std::string> extensions, Function load);
};

/// Reads the JSON of an asset: unknown keys and wrong values are engine errors, and reading goes on.
/// "#name" is a member of the same file, and "./name" or "../name" a file near it.
class AssetReadContext : public ReadContext {
public:
    /// `fileName` includes the extension.
    explicit AssetReadContext(const std::string& fileName);

    bool IsAsset() const override { return true; }
    void Fail(std::string_view problem) override;
    /// Our own content gives each number within its field's range: one beyond it fails.
    void OutOfRange(std::string_view problem) override { Fail(problem); }
    /// Resolves "@path" to that template, or a component on its root.
    ObjectRef ResolveReference(const std::string& path, const TypeFilter& filter) override;
    std::string ResolveAssetPath(const std::string& path) const override;

private:
    std::string file;
};

/// A set of asset files (folders, a bundle) and the assets loaded from them. Paths ignore letter case, and may be
/// given with or without extension. A missing asset is an empty result, not an error.
class AssetSource {
public:
    using Reader = std::function<std::string()>;

    AssetSource();
    AssetSource(const AssetSource&) = delete;
    AssetSource& operator=(const AssetSource&) = delete;
    virtual ~AssetSource();

    /// A later file hides an earlier one of the same name. The reader may throw.
    void AddFile(const std::string& fileName, Reader reader);
    void AddFolder(const std::string& folder);

    template <class T>
    Asset<T> Load(std::string_view path)
    {
        return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), path));
    }
    Asset<Resource> Load(const AssetKind& kind, std::string_view path);
    /// By file name alone, in whatever folder.
    template <class T>
    Asset<T> LoadByName(std::string_view name)
    {
        return std::static_pointer_cast<T>(LoadByName(AssetKind::Of<T>(), name));
    }
    Asset<Resource> LoadByName(const AssetKind& kind, std::string_view name);
    /// All of that type in a folder and below, by path.
    template <class T>
    std::vector<Asset<T>> LoadAll(std::string_view folder = {})
    {
        std::vector<Asset<T>> assets;
        for (const Asset<Resource>& asset : LoadAll(AssetKind::Of<T>(), folder))
            assets.push_back(std::static_pointer_cast<T>(asset));
        return assets;
    }
    std::vector<Asset<Resource>> LoadAll(const AssetKind& kind, std::string_view folder);

    /// With extensions, sorted.
    std::vector<std::string> FileNames() const;
    /// Loads a file with every loader of its extension; gives the results and their members.
    std::vector<Asset<Resource>> LoadFile(std::string_view fileName);
    /// Forgets what was loaded; those who hold an asset keep it.
    void ForgetLoaded();

private:
    friend class AssetOrigin;

    struct File;
    struct Index;

    Asset<Resource> LoadFirst(const std::vector<File*>& files, const AssetKind& kind, std::string_view member);
    Asset<Resource> LoadWith(File& file, size_t loader);
    static Asset<Resource> MemberOf(Resource& container, std::string_view name);

    std::shared_ptr<Index> index;
};

/// Remembers which source was loading when it was made, for an asset that resolves its references later.
class AssetOrigin {
public:
    AssetOrigin();

    /// Runs `action` with that source, if it still exists, asked first by `Assets::Load`.
    void Run(const std::function<void()>& action) const;

private:
    std::weak_ptr<AssetSource> source;
};

namespace Assets {

/// The folder `assets/` and what the build generates.
AssetSource& BuiltIn();

/// A built-in asset. While another source is loading a file, that source is asked first.
Asset<Resource> Load(const AssetKind& kind, std::string_view path);

template <class T>
Asset<T> Load(std::string_view path)
{
    return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), path));
}

} // namespace Assets
} // namespace engine
