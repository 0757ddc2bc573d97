/*
 * Reads, replaces, lists and removes files through POSIX calls and `std::filesystem`. Operations
 * that change something return a `FileResult` whose text is empty on success, and queries answer
 * with an empty or false value instead of throwing. `Write` goes through a draft, a sync and a
 * rename so that the old contents stay until the new ones are complete, whereas `Append` writes to
 * the file directly and does not sync.
 */
#include "engine/data/Files.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/data/Strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NormalMode = 0644;
constexpr mode_t OwnerOnlyMode = 0600;

/// An open file that closes itself.
class Descriptor {
public:
    // O_CLOEXEC keeps the file from being inherited by programs that this process starts.
    Descriptor(const std::string& path, int flags, mode_t mode = 0)
        : handle(open(path.c_str(), flags | O_CLOEXEC, mode))
    {
    }
    // A copy would close the same number twice, and by then it may belong to another file.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (IsOpen())
            close(handle);
    }

    bool IsOpen() const { return handle >= 0; }

    bool WriteAll(std::string_view bytes) const
    {
        // One `write` may take fewer bytes than it was given, so the rest goes into the next
        // round.
        while (!bytes.empty()) {
            const ssize_t written = write(handle, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            // An interrupted call returns -1, which must count as 0 here: as an unsigned size it
            // would be enormous.
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

    const int handle;
};

FileResult Outcome(std::string_view action, const std::string& path, std::error_code code)
{
    // Code zero means success and gives an empty text, so callers can pass their code on without
    // testing it.
    return {code ? fmt::format("Cannot {} {}: {}", action, path, code.message()) : ""};
}

// Reads `errno`, so call it before anything else can change that.
FileResult WriteFailure(const std::string& path)
{
    return Outcome("write", path, {errno, std::generic_category()});
}

/// Makes the folder's list of names durable, so that a rename in it outlasts a power cut. A file system that cannot
/// sync a folder says so with EINVAL, and then there is nothing more to do.
bool SyncFolder(const std::string& folder)
{
    // A bare file name has an empty folder, which means the current one.
    const Descriptor file(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    return file.IsOpen() && (fsync(file.handle) == 0 || errno == EINVAL);
}

template <class Iterator>
std::vector<std::string> ListWith(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code code, ignored;
    // Errors end the walk without throwing: a folder that cannot be opened gives an empty list, a
    // later error what was found so far.
    for (Iterator entry(folder, code); !code && entry != Iterator(); entry.increment(code)) {
        if (entry->is_regular_file(ignored))
            paths.push_back(entry->path().lexically_relative(folder));
    }
    // The file system promises no order, so sorting makes the list repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace

void FileResult::OrThrow() const
{
    if (!*this)
        throw Error(error);
}

std::optional<std::string> Files::Read(const std::string& path)
{
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen())
        return std::nullopt;
    std::string contents;
    std::array<char, 1 << 16> buffer;
    // Zero is the end of the file. An error is -1, which enters the loop and is sorted out there.
    while (const ssize_t count = read(file.handle, buffer.data(), buffer.size())) {
        if (count > 0)
            contents.append(buffer.data(), count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return contents;
}

FileResult Files::Write(const std::string& path, std::string_view contents, FileAccess access)
{
    // A folder made here must outlast a power cut as well as the file in it.
    const fs::path folder = FolderOf(path);
    fs::path existing = folder;
    // Climbs to the nearest folder that is there already: for "a/b/c" with only "a" present, that
    // is "a".
    while (!existing.empty() && !FolderExists(existing))
        existing = existing.parent_path();
    if (existing != folder) {
        // The result can be ignored: if the folder is still missing, opening the draft fails and
        // reports it.
        CreateFolder(folder);
        // A folder's name is stored in its parent, so new "b" and "c" in "a/b/c" mean syncing
        // "a/b" and then "a".
        for (fs::path made = folder; made != existing; made = made.parent_path())
            SyncFolder(made.parent_path());
    }
    // What an interrupted write left behind may have other permissions, so it is never reused.
    const std::string draft = path + ".tmp";
    unlink(draft.c_str());
    // O_EXCL fails if the name exists, so the mode given here applies to a file that this call
    // created.
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL,
                          access == FileAccess::Normal ? NormalMode : OwnerOnlyMode);
    // The bytes must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file. The draft lies beside the target because a rename cannot cross file
    // systems.
    if (file.IsOpen() && file.WriteAll(contents) && fdatasync(file.handle) == 0 &&
        rename(draft.c_str(), path.c_str()) == 0)
        return SyncFolder(FolderOf(path)) ? FileResult{} : WriteFailure(path);
    // Made before `unlink`, which may overwrite `errno`.
    FileResult failure = WriteFailure(path);
    unlink(draft.c_str());
    return failure;
}

FileResult Files::Rename(const std::string& from, const std::string& to)
{
    // A move between folders changes two lists of names, so both are synced; within one folder a
    // single sync does.
    if (rename(from.c_str(), to.c_str()) != 0 || !SyncFolder(FolderOf(to)) ||
        (FolderOf(from) != FolderOf(to) && !SyncFolder(FolderOf(from))))
        return Outcome("rename", from, {errno, std::generic_category()});
    return {};
}

FileResult Files::Append(const std::string& path, std::string_view contents)
{
    CreateFolder(FolderOf(path));
    // O_APPEND moves to the end of the file for each write, even if it has grown in the meantime.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND, NormalMode);
    return file.IsOpen() && file.WriteAll(contents) ? FileResult{} : WriteFailure(path);
}

FileResult Files::Delete(const std::string& path)
{
    std::error_code code;
    // A file that is not there is no error, so deleting twice succeeds. An empty folder is removed
    // too.
    fs::remove(path, code);
    return Outcome("delete", path, code);
}

bool Files::Exists(const std::string& path)
{
    std::error_code ignored;
    // False for folders, and also when the path cannot be examined.
    return fs::is_regular_file(path, ignored);
}

FileResult Files::CreateFolder(const std::string& path)
{
    std::error_code code;
    // A folder that exists already counts as success.
    fs::create_directories(path, code);
    return Outcome("create", path, code);
}

FileResult Files::DeleteFolder(const std::string& path)
{
    std::error_code code;
    fs::remove_all(path, code);
    return Outcome("delete", path, code);
}

bool Files::FolderExists(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<std::string> Files::List(const std::string& folder, bool recursive)
{
    return recursive ? ListWith<fs::recursive_directory_iterator>(folder) : ListWith<fs::directory_iterator>(folder);
}

std::string Files::FolderOf(std::string_view path)
{
    // "a/b.txt" gives "a", and "b.txt" gives an empty text.
    return fs::path(path).parent_path();
}

std::string Files::NameOf(std::string_view path)
{
    return fs::path(path).filename();
}

std::string Files::StemOf(std::string_view path)
{
    // Only the last extension goes: "b.tar.gz" gives "b.tar", and `ExtensionOf` gives ".gz" with
    // its dot.
    return fs::path(path).stem();
}

std::string Files::ExtensionOf(std::string_view path)
{
    return fs::path(path).extension();
}

bool Files::IsPlainName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero character in the set; as a plain C string the set would end
    // before it. Two dots are refused anywhere, even in "a..b".
    return !name.empty() && name != "." && !Contains(name, "..") && name.find_first_of("/\\\0"sv) == name.npos;
}

} // namespace engine
