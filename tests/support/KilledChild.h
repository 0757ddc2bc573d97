#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/DiskCalls.h"

/// Plays a change of the game in a child process that a kill ends at each of its disk calls in turn, as a crash or a
/// power cut would, so that a test can look at what each kill left on the disk.
namespace killed_child {

/// Runs `play` in a child that is killed with SIGKILL before its disk call of number `step`. True when the kill came,
/// false when the child ended by itself.
inline bool PlayKilledBefore(int step, const std::function<void()>& play)
{
    const pid_t child = fork();
    if (child == 0) {
        disk_calls::KillBefore(step);
        int status = 0;
        try {
            play();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            status = 1;
        }
        // Ending without the destructors leaves the parent's files and threads alone.
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the child ended with " << status;
    return killed;
}

/// Plays `play` killed before each of its disk calls in turn, and at last to its end. After each run `look` is given
/// the number of the disk call before which the kill came, or 0 for the run to the end; it looks at the disk and puts
/// back what the next run starts from.
inline void KillBeforeEachDiskCall(const std::function<void()>& play, const std::function<void(int)>& look,
                                   int mostCalls = 100)
{
    for (int step = 1; step <= mostCalls; ++step) {
        const bool killed = PlayKilledBefore(step, play);
        look(killed ? step : 0);
        if (!killed)
            return;
    }
    ADD_FAILURE() << "the change made more than " << mostCalls << " disk calls";
}

} // namespace killed_child
