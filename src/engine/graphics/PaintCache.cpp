#include "engine/graphics/PaintCache.h"

#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/backend/Surface.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

#include <zstd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>

#include <elf.h>
#include <link.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* RootName = "PaintCache";
constexpr const char* EntryExtension = ".paint";
constexpr const char* DraftExtension = ".draft";
constexpr char Magic[4] = {'O', 'P', 'C', '1'};
constexpr std::uintmax_t DefaultBudget = std::uintmax_t{256} << 20;
/// Entries are deleted down to this share of the budget, so that eviction does not run at every new entry.
constexpr std::uintmax_t EvictedToPercent = 75;
/// Nothing is written while the disk has less room than this.
constexpr std::uintmax_t MinFreeBytes = std::uintmax_t{512} << 20;
/// Painted art compresses well even at zstd's quickest level, which reads back at about a gigabyte a second.
constexpr int CompressionLevel = 1;
constexpr std::size_t DigestBytes = 32;
/// Deleting a file can take milliseconds on a disk that trims what is freed, so files go a few at a time, in frames.
constexpr std::chrono::microseconds DeletingPerFrame(1000);
/// After the frames' layout, before their drawing.
constexpr int DeletionOrder = 1000;
/// What the first opening of a scene read back or painted is listed in a file of this ending, one entry a line.
constexpr const char* OpeningExtension = ".opening";
/// The frames after a scene comes in whose entries its list names: the first second, in which its screens show.
constexpr std::int64_t OpeningFrames = 60;
/// Reading ahead shares a drawn frame with what it waits for, so it takes a little of each: some time to read, and
/// some pixels to send to the device with the frame.
constexpr std::chrono::microseconds ReadingAheadPerFrame(3000);
constexpr std::size_t PixelsAheadPerFrame = std::size_t{3} << 18;
/// The most pixels that pictures read ahead and not yet taken may hold.
constexpr std::size_t MaxAheadPixels = std::size_t{16} << 20;
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

/// The fixed start of an entry's file; the compressed pixels follow.
struct Header {
    char magic[4];
    std::uint32_t width, height;
    char digest[DigestBytes];
    std::uint64_t payloadBytes;
};
static_assert(std::is_trivially_copyable_v<Header>);

struct Entry {
    std::uintmax_t bytes = 0;
    fs::file_time_type used;
};

/// An entry read ahead and put in the atlas, where the next drawing of its sprite finds it.
struct Placed {
    AtlasRegion region;
    glm::ivec2 size;
};

/// What is known of one build's folder in this run.
struct Store {
    std::string folder;
    bool prepared = false;
    bool writable = false;
    std::uintmax_t total = 0;
    std::map<std::string, Entry> entries;

    /// The entries read back or kept in this run, which the atlas most likely holds already.
    std::set<std::string> used;
    /// The scenes whose first opening in this run has been listed, or is being listed.
    std::set<std::string> listed;
    /// The scene whose opening is being listed, the last frame that counts, and what it used so far.
    std::string listing;
    std::int64_t listedUntil = Never;
    std::vector<std::string> opening;
    /// The scene that the pictures are read ahead for, and the frame after which those not taken are let go.
    std::string ahead;
    std::int64_t aheadUntil = Never;
    std::deque<std::string> toRead;
    std::map<std::string, Placed> readAhead;
    std::size_t aheadPixels = 0;
};

std::uintmax_t budget = DefaultBudget;
PaintCache::Counts counts;
/// Files and folders to delete, each folder after what it holds.
std::deque<fs::path> doomed;

Store& CurrentStore()
{
    static Store store;
    return store;
}

void DeleteSome()
{
    const auto end = std::chrono::steady_clock::now() + DeletingPerFrame;
    while (!doomed.empty() && std::chrono::steady_clock::now() < end) {
        const fs::path path = std::move(doomed.front());
        doomed.pop_front();
        // An entry that was evicted and then kept again stays.
        const Store& store = CurrentStore();
        if (path.parent_path() == store.folder && store.entries.contains(path.filename()))
            continue;
        std::error_code ignored;
        fs::remove(path, ignored);
    }
}

const FrameHook deletionHook(Phase::Layout, DeleteSome, DeletionOrder);

/// Dooms a folder and all it holds.
void DoomFolder(const fs::path& folder)
{
    std::vector<fs::path> paths;
    std::error_code code;
    for (fs::recursive_directory_iterator entry(folder, code); !code && entry != fs::recursive_directory_iterator();
         entry.increment(code))
        paths.push_back(entry->path());
    paths.push_back(folder);
    // What a folder holds lies deeper than the folder, and must be gone before it.
    std::ranges::stable_sort(paths, std::greater(),
                             [](const fs::path& path) { return std::distance(path.begin(), path.end()); });
    doomed.insert(doomed.end(), paths.begin(), paths.end());
}

int ReadBuildId(dl_phdr_info* info, std::size_t, void* result)
{
    // The first object is the program itself.
    auto& id = *static_cast<std::string*>(result);
    for (int index = 0; index < info->dlpi_phnum && id.empty(); ++index) {
        const ElfW(Phdr)& header = info->dlpi_phdr[index];
        if (header.p_type != PT_NOTE)
            continue;
        const char* at = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
        const char* end = at + header.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) note;
            std::memcpy(&note, at, sizeof(note));
            const char* name = at + sizeof(note);
            const char* description = name + ((note.n_namesz + 3) & ~3u);
            at = description + ((note.n_descsz + 3) & ~3u);
            if (at > end)
                break;
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0)
                id = ToHex(std::string_view(description, note.n_descsz));
        }
    }
    return 1;
}

/// Tells this build from every other: the linker's identity of the program, or failing that the program file's size
/// and time, and the rasteriser's version, which can change under an unchanged program.
const std::string& BuildStamp()
{
    static const std::string stamp = [] {
        std::string id;
        dl_iterate_phdr(ReadBuildId, &id);
        if (id.empty()) {
            std::error_code ignored;
            const fs::path program = "/proc/self/exe";
            const auto size = fs::file_size(program, ignored);
            const auto time = fs::last_write_time(program, ignored).time_since_epoch().count();
            id = ToHex(Sha256(fmt::format("{} {}", size, time))).substr(0, 40);
        }
        return fmt::format("{}-{}", id, RasteriserVersion());
    }();
    return stamp;
}

std::string FileNameOf(const std::string& digest)
{
    return ToHex(digest).substr(0, 40) + EntryExtension;
}

std::string DigestOf(std::string_view key)
{
    return Sha256(fmt::format("{}\n{}", key, BuildStamp()));
}

void Evict(Store& store)
{
    if (store.total <= budget)
        return;
    std::vector<std::pair<fs::file_time_type, std::string>> byAge;
    for (const auto& [name, entry] : store.entries)
        byAge.emplace_back(entry.used, name);
    std::ranges::sort(byAge);
    const std::uintmax_t goal = budget / 100 * EvictedToPercent;
    for (const auto& [used, name] : byAge) {
        if (store.total <= goal)
            break;
        doomed.push_back(fs::path(store.folder) / name);
        store.total -= store.entries.at(name).bytes;
        store.entries.erase(name);
        ++counts.evicted;
    }
}

/// Clears the folders of other builds and learns what this build's folder holds.
void Prepare(Store& store)
{
    store.prepared = true;
    std::error_code code;
    const fs::path root = fs::path(store.folder).parent_path();
    for (fs::directory_iterator entry(root, code); !code && entry != fs::directory_iterator(); entry.increment(code)) {
        std::error_code ignored;
        if (entry->path() == fs::path(store.folder))
            continue;
        if (entry->is_directory(ignored))
            DoomFolder(entry->path());
        else
            doomed.push_back(entry->path());
    }
    std::error_code refused;
    fs::create_directories(store.folder, refused);
    const auto space = refused ? fs::space_info{} : fs::space(store.folder, refused);
    store.writable = !refused && space.available >= MinFreeBytes && access(store.folder.c_str(), W_OK) == 0;
    code.clear();
    for (fs::directory_iterator entry(store.folder, code); !code && entry != fs::directory_iterator();
         entry.increment(code)) {
        std::error_code failed;
        const std::string name = entry->path().filename();
        if (name.ends_with(OpeningExtension) && entry->is_regular_file(failed))
            continue;
        if (!name.ends_with(EntryExtension) || !entry->is_regular_file(failed)) {
            // A draft is what a run that stopped while writing left behind.
            if (entry->is_directory(failed))
                DoomFolder(entry->path());
            else
                doomed.push_back(entry->path());
            continue;
        }
        const auto bytes = entry->file_size(failed);
        const auto used = entry->last_write_time(failed);
        if (failed)
            continue;
        store.entries[name] = {bytes, used};
        store.total += bytes;
    }
    Evict(store);
}

/// The store of the current folder, which may not have been looked at yet.
Store& BoundStore()
{
    Store& store = CurrentStore();
    if (const std::string folder = PaintCache::Folder(); folder != store.folder)
        store = Store{.folder = folder};
    return store;
}

Store& OpenStore()
{
    Store& store = BoundStore();
    if (!store.prepared)
        Prepare(store);
    return store;
}

void Drop(Store& store, const std::string& name)
{
    std::error_code ignored;
    fs::remove(fs::path(store.folder) / name, ignored);
    if (const auto found = store.entries.find(name); found != store.entries.end()) {
        store.total -= found->second.bytes;
        store.entries.erase(found);
    }
}

/// Whether a zstd frame carries the checksum of its contents, which decompression then verifies.
bool CarriesChecksum(std::string_view frame)
{
    constexpr std::string_view FrameMagic("\x28\xb5\x2f\xfd", 4);
    constexpr unsigned ChecksumBit = 1u << 2;
    return frame.size() > FrameMagic.size() && frame.starts_with(FrameMagic) &&
           (static_cast<unsigned char>(frame[FrameMagic.size()]) & ChecksumBit) != 0;
}

/// The pixels of an entry's file, if it is whole and is the one asked for.
std::optional<Picture> Unpack(std::string_view bytes, const std::string& digest, glm::ivec2 size)
{
    Header header;
    if (bytes.size() < sizeof(header))
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof(header));
    const std::string_view payload = bytes.substr(sizeof(header));
    const std::size_t pixelBytes = std::size_t{header.width} * header.height * sizeof(Pixel);
    const bool matches =
        std::memcmp(header.magic, Magic, sizeof(Magic)) == 0 && glm::ivec2(header.width, header.height) == size &&
        std::string_view(header.digest, DigestBytes) == digest && header.payloadBytes == payload.size();
    if (!matches || !CarriesChecksum(payload) || ZSTD_getFrameContentSize(payload.data(), payload.size()) != pixelBytes)
        return std::nullopt;
    Picture picture(size.x, size.y);
    const std::size_t result = ZSTD_decompress(picture.Pixels().data(), pixelBytes, payload.data(), payload.size());
    if (ZSTD_isError(result) || result != pixelBytes)
        return std::nullopt;
    return picture;
}

std::string Pack(const Picture& picture, const std::string& digest)
{
    static const auto context = [] {
        ZSTD_CCtx* made = ZSTD_createCCtx();
        ZSTD_CCtx_setParameter(made, ZSTD_c_compressionLevel, CompressionLevel);
        ZSTD_CCtx_setParameter(made, ZSTD_c_checksumFlag, 1);
        return made;
    }();
    const std::size_t pixelBytes = picture.Pixels().size() * sizeof(Pixel);
    std::string bytes(sizeof(Header) + ZSTD_compressBound(pixelBytes), '\0');
    const std::size_t packed = ZSTD_compress2(context, bytes.data() + sizeof(Header), bytes.size() - sizeof(Header),
                                              picture.Pixels().data(), pixelBytes);
    if (ZSTD_isError(packed))
        return {};
    Header header{};
    std::memcpy(header.magic, Magic, sizeof(Magic));
    header.width = static_cast<std::uint32_t>(picture.Width());
    header.height = static_cast<std::uint32_t>(picture.Height());
    std::memcpy(header.digest, digest.data(), DigestBytes);
    header.payloadBytes = packed;
    std::memcpy(bytes.data(), &header, sizeof(header));
    bytes.resize(sizeof(Header) + packed);
    return bytes;
}

/// Writes without syncing: an entry that a power loss damages is found out by its checksum and painted again.
bool WriteEntry(const fs::path& path, std::string_view bytes)
{
    const fs::path draft = fs::path(path).concat(fmt::format("{}{}", getpid(), DraftExtension));
    {
        std::ofstream file(draft, std::ios::binary | std::ios::trunc);
        if (file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush()) {
            file.close();
            std::error_code code;
            fs::rename(draft, path, code);
            if (!code)
                return true;
        }
    }
    std::error_code ignored;
    fs::remove(draft, ignored);
    return false;
}

std::string OpeningFileOf(std::string_view scene)
{
    return ToHex(Sha256(scene)).substr(0, 40) + OpeningExtension;
}

/// Notes an entry that this run has read back or kept, for the list of the opening that is being watched.
void NoteUse(Store& store, const std::string& name)
{
    store.used.insert(name);
    if (!store.listing.empty() && std::ranges::find(store.opening, name) == store.opening.end())
        store.opening.push_back(name);
}

void FinishListing(Store& store)
{
    const std::string scene = std::exchange(store.listing, {});
    store.listedUntil = Never;
    const std::vector<std::string> opening = std::exchange(store.opening, {});
    if (!store.writable || opening.empty())
        return;
    std::string lines;
    for (const std::string& name : opening)
        lines += name + "\n";
    // A list that cannot be written only means that the next opening reads nothing ahead.
    WriteEntry(fs::path(store.folder) / OpeningFileOf(scene), lines);
}

void LetGoOfReadAhead(Store& store)
{
    store.ahead.clear();
    store.aheadUntil = Never;
    store.toRead.clear();
    store.readAhead.clear();
    store.aheadPixels = 0;
}

/// The pixels of an entry's file found by its name alone, if it is whole.
std::optional<Picture> UnpackNamed(std::string_view bytes, const std::string& name)
{
    Header header;
    if (bytes.size() < sizeof(header))
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof(header));
    const std::string digest(header.digest, DigestBytes);
    if (FileNameOf(digest) != name)
        return std::nullopt;
    return Unpack(bytes, digest, glm::ivec2(header.width, header.height));
}

/// Ends the listing of an opening, and lets go of what was read ahead for it and not taken, when their time is up.
void FollowOpenings()
{
    Store& store = CurrentStore();
    if (store.aheadUntil != Never && Time::FrameCount() > store.aheadUntil)
        LetGoOfReadAhead(store);
    if (store.listedUntil != Never && Time::FrameCount() > store.listedUntil)
        FinishListing(store);
    // Until they are drawn, the pages that hold what was read ahead are in use.
    for (const Placed& placed : std::views::values(store.readAhead))
        if (const auto page = placed.region.page.lock())
            page->recentlyUsed = true;
}

/// Reads some of what the list of the scene's opening names into the atlas. Only a frame that is drawn reads, so that
/// what it reads goes to the device with it and no later frame sends the reading of several.
void ReadAheadSome()
{
    Store& store = CurrentStore();
    const auto end = std::chrono::steady_clock::now() + ReadingAheadPerFrame;
    std::size_t pixels = 0;
    while (!store.toRead.empty() && store.aheadPixels < MaxAheadPixels && pixels < PixelsAheadPerFrame &&
           std::chrono::steady_clock::now() < end) {
        const std::string name = std::move(store.toRead.front());
        store.toRead.pop_front();
        const auto found = store.entries.find(name);
        if (found == store.entries.end() || store.used.contains(name) || store.readAhead.contains(name))
            continue;
        const fs::path path = fs::path(store.folder) / name;
        auto picture = UnpackNamed(Files::Read(path).value_or(""), name);
        if (!picture) {
            ++counts.rejected;
            Drop(store, name);
            continue;
        }
        std::error_code ignored;
        found->second.used = fs::file_time_type::clock::now();
        fs::last_write_time(path, found->second.used, ignored);
        const glm::ivec2 size(picture->Width(), picture->Height());
        pixels += picture->Pixels().size();
        store.aheadPixels += picture->Pixels().size();
        store.readAhead.emplace(name, Placed{Atlas::AddPrepared(std::move(*picture)), size});
        // Read ahead once a run: what another opening does not take stays unused in the atlas, and is not added again.
        store.used.insert(name);
    }
}

const FrameHook followingHook(Phase::Layout, FollowOpenings, DeletionOrder + 1);
/// Before the drawing, which sends what has been read.
const FrameHook readingAheadHook(Phase::Draw, ReadAheadSome, -1);
const bool followsScenes = [] {
    Scenes::LoadStarted().Add([](const std::string& scene) { PaintCache::ReadAhead(scene); });
    Scenes::SceneLoaded().Add([](const std::string& scene) { PaintCache::WatchOpening(scene); });
    return true;
}();

} // namespace

std::optional<Picture> PaintCache::Find(std::string_view key, glm::ivec2 size)
{
    Store& store = OpenStore();
    const std::string digest = DigestOf(key);
    const std::string name = FileNameOf(digest);
    const auto found = store.entries.find(name);
    if (found == store.entries.end()) {
        ++counts.missed;
        return std::nullopt;
    }
    const fs::path path = fs::path(store.folder) / name;
    auto picture = Unpack(Files::Read(path).value_or(""), digest, size);
    if (!picture) {
        ++counts.rejected;
        Drop(store, name);
        return std::nullopt;
    }
    ++counts.found;
    NoteUse(store, name);
    // The time of the last use decides what is evicted first.
    std::error_code ignored;
    found->second.used = fs::file_time_type::clock::now();
    fs::last_write_time(path, found->second.used, ignored);
    return picture;
}

void PaintCache::Keep(std::string_view key, const Picture& picture)
{
    Store& store = OpenStore();
    if (!store.writable || picture.IsEmpty())
        return;
    const std::string digest = DigestOf(key);
    const std::string name = FileNameOf(digest);
    const std::string bytes = Pack(picture, digest);
    if (bytes.empty() || !WriteEntry(fs::path(store.folder) / name, bytes)) {
        // A full disk or a folder that refuses writes: the run goes on painting, and stops trying to keep.
        store.writable = false;
        Log("Painted pictures are not kept, as {} cannot be written", store.folder);
        return;
    }
    Entry& entry = store.entries[name];
    store.total += bytes.size() - entry.bytes;
    entry = {bytes.size(), fs::file_time_type::clock::now()};
    ++counts.kept;
    NoteUse(store, name);
    Evict(store);
}

std::optional<AtlasRegion> PaintCache::TakeReadAhead(std::string_view key, glm::ivec2 size)
{
    Store& store = OpenStore();
    if (store.readAhead.empty())
        return std::nullopt;
    const std::string name = FileNameOf(DigestOf(key));
    const auto ahead = store.readAhead.extract(name);
    if (!ahead)
        return std::nullopt;
    const Placed& placed = ahead.mapped();
    store.aheadPixels -= static_cast<std::size_t>(placed.size.x) * placed.size.y;
    // A page that the atlas gave up meanwhile takes the picture with it.
    if (placed.size != size || placed.region.page.expired())
        return std::nullopt;
    ++counts.found;
    NoteUse(store, name);
    return placed.region;
}

void PaintCache::ReadAhead(std::string_view scene)
{
    // A run that draws nothing, as a tool's, leaves the folders alone.
    Store& store = BoundStore();
    LetGoOfReadAhead(store);
    const auto list = Files::Read(fs::path(store.folder) / OpeningFileOf(scene));
    if (!list)
        return;
    OpenStore();
    store.ahead = scene;
    // A damaged list only names entries that are not there, which are passed over.
    for (const std::string& name : Split(*list, '\n')) {
        if (name.ends_with(EntryExtension) && store.entries.contains(name) && !store.used.contains(name))
            store.toRead.push_back(name);
    }
}

void PaintCache::WatchOpening(std::string_view scene)
{
    Store& store = BoundStore();
    if (scene == store.ahead)
        store.aheadUntil = Time::FrameCount() + OpeningFrames;
    if (!store.listed.emplace(scene).second)
        return;
    if (!store.listing.empty())
        FinishListing(store);
    store.listing = scene;
    store.listedUntil = Time::FrameCount() + OpeningFrames;
}

std::string PaintCache::Folder()
{
    return fmt::format("{}/{}/{}", DataFolder(), RootName, BuildStamp());
}

std::uintmax_t PaintCache::Budget()
{
    return budget;
}

void PaintCache::SetBudget(std::uintmax_t bytes)
{
    budget = bytes;
    if (CurrentStore().prepared)
        Evict(CurrentStore());
}

PaintCache::Counts PaintCache::Tally()
{
    return counts;
}

void PaintCache::Forget()
{
    CurrentStore() = Store{};
    counts = {};
    doomed.clear();
}

} // namespace engine
