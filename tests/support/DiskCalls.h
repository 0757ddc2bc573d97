#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

/// Watches the calls that make a change to the disk durable: the syncs of files and folders and the renames. The test
/// program stands in for those calls of the C library and passes each on, so a test sees in which order the game made
/// them, and can stop the process at any one of them, as a crash or a power cut would.
namespace disk_calls {

struct Call {
    enum class Kind { SyncData, Sync, Rename };
    Kind kind;
    /// The file or folder synced, or the new name of a renamed file.
    std::string path;

    bool operator==(const Call&) const = default;
    friend void PrintTo(const Call& call, std::ostream* out)
    {
        *out << (call.kind == Kind::Rename ? "rename to "
                 : call.kind == Kind::Sync ? "sync "
                                           : "sync data of ")
             << call.path;
    }
};

/// The calls made while `work` runs.
std::vector<Call> During(const std::function<void()>& work);
/// Kills the process with SIGKILL before it makes the `number`th call from now (counting from 1).
void KillBefore(int number);

} // namespace disk_calls
