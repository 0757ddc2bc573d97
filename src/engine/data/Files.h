#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The outcome of a change to the disk; tests true on success.
struct FileResult {
    /// Names the file and the cause; empty on success.
    std::string error;

    explicit operator bool() const { return error.empty(); }
    /// Throws `error`, for callers that pass failures on.
    void OrThrow() const;
};

enum class FileAccess { Normal, OwnerOnly };

/// Whole-file operations. None of them throws; contents are bytes in a string.
class Files {
public:
    /// The contents, or nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    /// Replaces the file in one step: whatever fails, and even if the process is killed or the power cut, the file
    /// holds either its old or its new contents. Success means that the new contents are on the disk. Creates missing
    /// folders.
    static FileResult Write(const std::string& path, std::string_view contents, FileAccess access = FileAccess::Normal);
    /// Gives a file another name in one step, which outlasts a power cut once it has succeeded. Replaces a file of
    /// that name.
    static FileResult Rename(const std::string& from, const std::string& to);
    static FileResult Append(const std::string& path, std::string_view contents);
    /// Deleting what does not exist succeeds.
    static FileResult Delete(const std::string& path);
    static bool Exists(const std::string& path);

    static FileResult CreateFolder(const std::string& path);
    /// Deletes a folder with everything in it.
    static FileResult DeleteFolder(const std::string& path);
    static bool FolderExists(const std::string& path);
    /// The sorted paths of the files in a folder, relative to it; empty for a missing folder.
    static std::vector<std::string> List(const std::string& folder, bool recursive = false);

    // The parts of "a/b/c.txt": "a/b", "c.txt", "c" and ".txt".
    static std::string FolderOf(std::string_view path);
    static std::string NameOf(std::string_view path);
    static std::string StemOf(std::string_view path);
    static std::string ExtensionOf(std::string_view path);
    /// Whether a name from outside can be used as a file name without leading into another folder.
    static bool IsPlainName(std::string_view name);
};

} // namespace engine
