#pragma once

#include "engine/data/Files.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Writes files on a thread of its own, so that the game's thread never waits for the disk. Each write replaces its
/// file in one step, as `Files::Write` does: a process killed at any moment leaves the old contents or the new ones.
/// Writes end in the order they were handed over, except that one which has not begun yet gives way to a newer one
/// for the same file.
class FileWriter {
public:
    /// `contents` makes the bytes on the writer's thread, so it may only use what it owns or what nothing changes.
    /// An exception from it is a failure of the write.
    static void Write(std::string path, std::function<std::string()> contents, FileAccess access = FileAccess::Normal);
    /// Waits until every write handed over so far has ended.
    static void Flush();
    /// The cause of the last failed write of that file since the last call, which clears it.
    static std::optional<std::string> TakeFailure(const std::string& path);
};

} // namespace engine
