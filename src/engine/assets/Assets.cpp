/*
 * Turns named files into shared asset objects on first request and keeps them for later ones.
 * AssetLoader objects fill one process-wide list, while each AssetSource has its own index of
 * files by lower-case path and by bare name. A request goes through the index to LoadFirst, which
 * tries pairs of file and loader, and on to LoadWith, which runs the loader and keeps the result.
 * While a loader runs, loadingSource and loadingReader say what is being read, so that
 * Assets::Load calls nested in it ask the same source first.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Rereading.h"
#include "engine/assets/Template.h"
#include "engine/base/Folders.h"
#include "engine/reflect/Describe.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Loader {
    const std::type_info* type;
    std::vector<std::string> extensions;
    AssetLoader::Function load;

    bool Reads(const std::string& extension) const
    {
        return extensions.empty() || std::ranges::count(extensions, extension) > 0;
    }
    /// A settings file says itself what it holds, so its loader is tried for any type.
    bool MayGive(const AssetKind& kind) const
    {
        // A request for TextAsset skips the settings loader, so asking for an ".asset" file as
        // text creates no settings object.
        return *type == kind.type || (*type == typeid(Resource) && kind.type != typeid(TextAsset));
    }
};

// Being local to the function, the list exists as soon as the first static AssetLoader registers,
// whatever the order of initialisation. An entry's position is its key in File::loaded, so entries
// may be appended but not removed or reordered.
std::vector<Loader>& Loaders()
{
    [[clang::no_destroy]] static std::vector<Loader> loaders;
    return loaders;
}

/// The source that is loading a file just now.
[[clang::no_destroy]] std::weak_ptr<AssetSource> loadingSource;
/// How that file is read, while it is loaded.
[[clang::no_destroy]] std::shared_ptr<const AssetSource::Reader> loadingReader;

/// Names the reader of the file being loaded, and the one before it again at the end.
struct ReadingFile {
    explicit ReadingFile(std::shared_ptr<const AssetSource::Reader> reader)
        : before(std::exchange(loadingReader, std::move(reader)))
    {
    }
    ~ReadingFile() { loadingReader = std::move(before); }
    ReadingFile(const ReadingFile&) = delete;
    ReadingFile& operator=(const ReadingFile&) = delete;

    std::shared_ptr<const AssetSource::Reader> before;
};

void RunWithSource(std::weak_ptr<AssetSource> source, const std::function<void()>& action)
{
    // The parameter holds the former source while the action runs, and the second swap puts it
    // back, so nested loads unwind in order.
    std::swap(loadingSource, source);
    Guarded(action);
    std::swap(loadingSource, source);
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

/// "path#member"
std::pair<std::string, std::string_view> SplitAddress(std::string_view address)
{
    const size_t mark = address.find('#');
    // Only the path is lower-cased: "UI/Menu#Row" gives "ui/menu" and "Row". The member is a view
    // into the caller's text, which has to outlive it.
    return {Lower(address.substr(0, mark)), mark != std::string_view::npos ? address.substr(mark + 1) : ""};
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw Error("cannot be read");
    return bytes;
}

Asset<Resource> LoadText(const AssetFile& file)
{
    const auto asset = std::make_shared<TextAsset>();
    asset->text = file.bytes;
    return asset;
}

Asset<Resource> LoadSettings(const AssetFile& file)
{
    const Json json = Json::Parse(file.bytes, file.fileName);
    const TypeInfo* type = TypeInfo::Find(json["type"].AsString());
    const std::shared_ptr<void> record = type && type->traits.createShared ? type->traits.createShared() : nullptr;
    auto* resource = record ? static_cast<Resource*>(type->Upcast(record.get(), TypeOf<Resource>())) : nullptr;
    if (!resource)
        throw Error("type: \"{}\" is no kind of settings asset", json["type"].AsString());
    const Asset<Resource> asset(record, resource);
    // Published before the fields are read: if A refers to B and B back to A, the second request
    // for A gets this object, still incomplete, instead of null.
    file.publish(asset);
    AssetReadContext context(file.fileName);
    type->Read(record.get(), json, context);
    return asset;
}

const AssetLoader textLoader(AssetKind::Of<TextAsset>(), {}, LoadText);
const AssetLoader settingsLoader(AssetKind::Of<Resource>(), {".asset"}, LoadSettings);

} // namespace

ENGINE_TYPE(Resource, void);

void Resource::Describe(TypeBuilder<Resource>& type)
{
    type.Alias("name", &Resource::Name, &Resource::SetName);
}

AssetLoader::AssetLoader(AssetKind kind, std::vector<std::string> extensions, Function load)
{
    Loaders().push_back({&kind.type, std::move(extensions), std::move(load)});
}

AssetReadContext::AssetReadContext(const std::string& fileName) : ReadContext(fileName), file(fileName) {}

void AssetReadContext::Fail(std::string_view problem)
{
    ReportError(Describe(problem));
}

// In the file "ui/menu.mould", "#row" becomes "ui/menu#row", "./row" becomes "ui/row" and
// "../art/hero" becomes "art/hero". The last two are normalised because the index compares paths
// as plain text.
std::string AssetReadContext::ResolveAssetPath(const std::string& path) const
{
    if (path.starts_with('#'))
        return fs::path(file).replace_extension().string() + path;
    if (path.starts_with("./") || path.starts_with("../"))
        return (fs::path(file).parent_path() / path).lexically_normal();
    return path;
}

ObjectRef AssetReadContext::ResolveReference(const std::string& path, const TypeFilter& filter)
{
    if (!path.starts_with('@')) {
        Fail(fmt::format("\"{}\" should name a template, as \"@path\"", path));
        return {};
    }
    const Ref<SceneObject> root = LoadTemplate(ResolveAssetPath(path.substr(1)));
    // A missing template passes through as null, so that the message below can tell it from one
    // that lacks the wanted component.
    const ObjectRef found = !root || filter.Accepts(*root) ? ObjectRef(root) : root->FindComponent(filter);
    if (!found)
        Fail(root ? fmt::format("the template \"{}\" has no {}", path, filter.Name())
                  : fmt::format("there is no template \"{}\"", path));
    return found;
}

struct AssetSource::File {
    std::string name;
    std::string extension;
    /// Shared with the assets that read it again.
    std::shared_ptr<const Reader> reader;
    /// By loader. A failed load is kept as null, so that it is reported once.
    std::map<size_t, Asset<Resource>> loaded;
};

// Both lookups point into the map of files, whose nodes keep their address while others are added.
struct AssetSource::Index {
    /// By lower-case name with extension.
    std::map<std::string, File> files;
    /// Each file stands in these with and without its extension.
    std::unordered_map<std::string, std::vector<File*>> byPath;
    std::unordered_map<std::string, std::vector<File*>> byName;
};

AssetSource::AssetSource() : index(std::make_shared<Index>()) {}
AssetSource::~AssetSource() = default;

void AssetSource::AddFile(const std::string& fileName, Reader reader)
{
    const fs::path key = Lower(fileName);
    // A known name has its File replaced in place, which also drops what was loaded from the old
    // one. The address stays the same, so the pointers in both lookups still hold and must not be
    // added again.
    const auto [entry, isNew] = index->files.insert_or_assign(
        key, File{fileName, key.extension(), std::make_shared<const Reader>(std::move(reader))});
    if (!isNew)
        return;
    // "art/hero.svg" is listed by path as "art/hero.svg" and "art/hero", and by name as "hero.svg"
    // and "hero".
    for (const fs::path& path : {key, fs::path(key).replace_extension()}) {
        index->byPath[path].push_back(&entry->second);
        index->byName[path.filename()].push_back(&entry->second);
    }
}

void AssetSource::AddFolder(const std::string& folder)
{
    std::error_code missing;
    // Directory order is unspecified, and files that differ only in extension are tried in the
    // order they were added. Sorting puts "hero.png" before "hero.svg" on every machine.
    std::set<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file())
            paths.insert(entry.path());
    for (const fs::path& path : paths)
        AddFile(path.lexically_relative(folder), [path] { return ReadFile(path); });
}

Asset<Resource> AssetSource::LoadWith(File& file, size_t loader)
{
    // The entry is made, as null, before the loader runs. A file that asks for itself while
    // loading gets null or what was published so far, not an endless recursion.
    if (const auto [entry, isNew] = file.loaded.try_emplace(loader); !isNew)
        return entry->second;

    const std::string path = fs::path(file.name).replace_extension();
    // Serves both an early publish by the loader and its final result. A name the loader gave is
    // kept, but the path is set each time: "art/Hero.svg" gives the path "art/Hero" and, if still
    // unnamed, the name "Hero".
    const auto publish = [&](Asset<Resource> asset) {
        if (asset && asset->resourceName.empty())
            asset->resourceName = fs::path(path).filename();
        if (asset)
            asset->resourcePath = path;
        file.loaded[loader] = std::move(asset);
    };
    // This pointer shares the lifetime of the index but points at the source, so weak references
    // expire with a source that no shared_ptr owns.
    RunWithSource(std::shared_ptr<AssetSource>(index, this), [&] {
        try {
            const ReadingFile reading(file.reader);
            publish(Loaders()[loader].load({file.name, path, (*file.reader)(), publish}));
        } catch (const std::exception& error) {
            // Also replaces an asset that was published early, so that later requests don't find
            // one half read.
            publish(nullptr);
            const std::string_view problem = error.what();
            throw problem.starts_with(file.name) ? Error(error.what()) : Error("{}: {}", file.name, problem);
        }
    });
    return file.loaded[loader];
}

Asset<Resource> AssetSource::MemberOf(Resource& container, std::string_view name)
{
    const Asset<Resource> member = container.Member(name);
    if (member && member->resourcePath.empty()) {
        member->resourcePath = fmt::format("{}#{}", container.resourcePath, name);
        if (member->resourceName.empty())
            member->resourceName = name;
    }
    return member;
}

Asset<Resource> AssetSource::LoadFirst(const std::vector<File*>& files, const AssetKind& kind, std::string_view member)
{
    // A loader made for the type goes first, so that a settings file of the same name isn't read in vain.
    for (const bool exact : {true, false}) {
        for (File* file : files) {
            for (size_t i = 0; i < Loaders().size(); ++i) {
                const Loader& loader = Loaders()[i];
                if (!loader.MayGive(kind) || (*loader.type == kind.type) != exact || !loader.Reads(file->extension))
                    continue;
                Asset<Resource> asset = LoadWith(*file, i);
                if (asset && !member.empty())
                    asset = MemberOf(*asset, member);
                // A loader may give a container, or a settings object of another type. The cast
                // turns it down and the search goes on with the next loader or file.
                if (asset && kind.cast(*asset))
                    return asset;
            }
        }
    }
    return nullptr;
}

Asset<Resource> AssetSource::Load(const AssetKind& kind, std::string_view path)
{
    const auto [key, member] = SplitAddress(path);
    const auto found = index->byPath.find(key);
    return found != index->byPath.end() ? LoadFirst(found->second, kind, member) : nullptr;
}

Asset<Resource> AssetSource::LoadByName(const AssetKind& kind, std::string_view name)
{
    const auto [key, member] = SplitAddress(name);
    const auto found = index->byName.find(key);
    return found != index->byName.end() ? LoadFirst(found->second, kind, member) : nullptr;
}

std::vector<Asset<Resource>> AssetSource::LoadAll(const AssetKind& kind, std::string_view folder)
{
    // The added slash keeps "art" from matching "artists/a.svg". An empty folder gives an empty
    // prefix, which fits every file.
    const std::string prefix = Lower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<Asset<Resource>> assets;
    for (auto& [key, file] : index->files)
        if (key.starts_with(prefix))
            if (Asset<Resource> asset = LoadFirst({&file}, kind, {}))
                assets.push_back(std::move(asset));
    return assets;
}

std::vector<std::string> AssetSource::FileNames() const
{
    std::vector<std::string> names;
    for (const auto& [key, file] : index->files)
        names.push_back(file.name);
    return names;
}

std::vector<Asset<Resource>> AssetSource::LoadFile(std::string_view fileName)
{
    File& file = index->files.at(Lower(fileName));
    std::vector<Asset<Resource>> assets;
    for (size_t i = 0; i < Loaders().size(); ++i) {
        // Looks at the list itself instead of calling Reads, so that the text loader, whose list
        // is empty, doesn't add a TextAsset for every file.
        if (std::ranges::count(Loaders()[i].extensions, file.extension) == 0)
            continue;
        if (const Asset<Resource> asset = LoadWith(file, i)) {
            assets.push_back(asset);
            for (const std::string& name : asset->MemberNames())
                assets.push_back(MemberOf(*asset, name));
        }
    }
    std::erase(assets, nullptr);
    return assets;
}

void AssetSource::ForgetLoaded()
{
    // Failed loads are forgotten too, so the next request runs their loaders again.
    for (auto& [key, file] : index->files)
        file.loaded.clear();
}

std::function<std::string()> RereadingLoadedFile()
{
    if (!loadingReader)
        return {};
    // The copy keeps the reader alive even if the source goes away or AddFile replaces the file.
    return [reader = loadingReader] { return (*reader)(); };
}

AssetOrigin::AssetOrigin() : source(loadingSource) {}
void AssetOrigin::Run(const std::function<void()>& action) const
{
    RunWithSource(source, action);
}

AssetSource& Assets::BuiltIn()
{
    static AssetSource& builtIn = []() -> AssetSource& {
        // Never deleted, so it outlives all statics. Generated files are added second and hide
        // those of the same name in the first folder.
        auto& source = *new AssetSource;
        source.AddFolder(ProjectFolder() + "/assets");
        source.AddFolder(GeneratedAssetsFolder());
        return source;
    }();
    return builtIn;
}

Asset<Resource> Assets::Load(const AssetKind& kind, std::string_view path)
{
    // Null outside a load or once the source is gone; then only the built-in assets are asked.
    const std::shared_ptr<AssetSource> first = loadingSource.lock();
    const Asset<Resource> asset = first ? first->Load(kind, path) : nullptr;
    return asset ? asset : BuiltIn().Load(kind, path);
}

} // namespace engine
