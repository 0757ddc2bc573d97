/*
 * Defines `fsync`, `fdatasync` and `rename` for the whole program, notes each call and then hands
 * it to the system. Noting comes first, so a kill there leaves that call undone.
 */
#include "support/DiskCalls.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace disk_calls {
namespace {

bool recording = false;
std::vector<Call> calls;
int countdown = 0;

std::string PathOf(int handle)
{
    // The link under `/proc/self/fd` names the open file, since a sync is given only a handle.
    std::array<char, 4096> path{};
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(handle)).c_str(), path.data(), path.size());
    return length > 0 ? std::string(path.data(), length) : std::string();
}

void Note(Call::Kind kind, std::string path)
{
    // After `KillBefore(2)` the first call lowers the countdown to 1 and goes ahead; the second
    // reaches 0 and dies. A countdown of 0 is off.
    if (countdown > 0 && --countdown == 0)
        raise(SIGKILL);
    if (recording)
        calls.push_back({kind, std::filesystem::weakly_canonical(path)});
}

} // namespace

std::vector<Call> During(const std::function<void()>& work)
{
    calls.clear();
    recording = true;
    work();
    recording = false;
    return std::move(calls);
}

void KillBefore(int number)
{
    countdown = number;
}

} // namespace disk_calls

using disk_calls::Call;

extern "C" int fsync(int handle)
{
    disk_calls::Note(Call::Kind::Sync, disk_calls::PathOf(handle));
    // Goes straight to the kernel, because calling `fsync` here would call this function again.
    return static_cast<int>(syscall(SYS_fsync, handle));
}

extern "C" int fdatasync(int handle)
{
    disk_calls::Note(Call::Kind::SyncData, disk_calls::PathOf(handle));
    return static_cast<int>(syscall(SYS_fdatasync, handle));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    disk_calls::Note(Call::Kind::Rename, to);
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
