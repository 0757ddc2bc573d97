// The whole game, killed with SIGKILL before each of the steps by which it writes to the disk while a level is played,
// quit and left for the town, and then started again: the level costs one heart, whenever the kill came.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Folders.h"
#include "game/GameController.h"
#include "gametool/LocalServer.h"
#include "gametool/script/Script.h"
#include "support/DiskCalls.h"
#include "support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// What a child reports: its hearts at the end, above this.
constexpr int HeartsReported = 10;

constexpr char StartToLevel[] = R"(game --offline
wait-for object SceneLoadingScreen/Buttons/Play
tap SceneLoadingScreen/Buttons/Play
wait-for closed SceneLoadingScreen
wait-for --seconds 40 window UIMatch3TaskWindow
expect text "Level 20" UIMatch3TaskWindow
tap UIMatch3TaskWindow/Play
wait-for scene Match3Scene
wait-for closed SceneLoadingScreen
wait-for playable
)";

constexpr char MoveQuitAndGoBack[] = R"(play
rest
back
wait-for window QuitMatch3PopUp
tap QuitMatch3PopUp/Quit
tap --anyway QuitMatch3PopUp/Quit
wait-for window TryLevelAgain
tap TryLevelAgain/Close
wait-for --seconds 40 scene MapScene
wait-for closed SceneLoadingScreen
wait 15
)";

constexpr char StartToTown[] = R"(game --offline
wait-for object SceneLoadingScreen/Buttons/Play
)";

class KilledLevelTest : public EngineTest {
protected:
    /// Plays `before` in a game of its own, then `after`, killed before the durable disk call of number `killAt` that
    /// follows `before` (never when 0). The exit status holds the hearts at the end, or 1 for a failed script.
    static int PlayInGameOfItsOwn(const std::string& before, const std::string& after = {}, int killAt = 0)
    {
        const pid_t child = fork();
        if (child == 0) {
            int status = 1;
            try {
                gametool::Play(before, "before");
                disk_calls::KillBefore(killAt);
                if (!after.empty())
                    gametool::Play(after, "after");
                status = HeartsReported + GameController::Instance()->GetHearts();
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "%s\n", failure.what());
            }
            // Ending without the destructors leaves the parent's server running.
            _exit(status);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    static int Hearts(int status)
    {
        return WIFEXITED(status) && WEXITSTATUS(status) >= HeartsReported ? WEXITSTATUS(status) - HeartsReported : -1;
    }

    static void Copy(const fs::path& from, const fs::path& to)
    {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }
};

TEST_F(KilledLevelTest, AQuitLevelCostsOneHeartWhereverAKillEndsTheGame)
{
    const fs::path data = DataFolder(), start = DataFolder() + ".start";
    {
        // A player who has come as far as level 20, and whose next start is in the town.
        gametool::LocalServer server(DataFolder() + ".server");
        const int made = PlayInGameOfItsOwn("game --server " + server.Url() + "\nwait-for scene Match3Scene\nquit\n");
        ASSERT_EQ(Hearts(made), 5);
        const int far = PlayInGameOfItsOwn(std::string(StartToTown) + "reach 20\nexpect saved-level 20\nquit\n");
        ASSERT_EQ(Hearts(far), 5);
    }
    Copy(data, start);

    int kills = 0, lostTwice = 0, lostOnce = 0;
    for (int step = 1;; ++step) {
        Copy(start, data);
        const int played = PlayInGameOfItsOwn(StartToLevel, MoveQuitAndGoBack, step);
        const bool killed = WIFSIGNALED(played) && WTERMSIG(played) == SIGKILL;
        ASSERT_TRUE(killed || Hearts(played) == 4) << "the game played to the end with status " << played;
        const int hearts = Hearts(PlayInGameOfItsOwn(StartToTown));
        ASSERT_NE(hearts, -1) << "the start after the kill before disk call " << step << " failed";
        kills += killed;
        lostOnce += hearts == 4;
        lostTwice += hearts < 4;
        EXPECT_GE(hearts, 4) << "killed before disk call " << step;
        if (!killed)
            break;
    }
    std::printf("%d kills: the level cost one heart after %d of them, two or more after %d\n", kills, lostOnce,
                lostTwice);
    EXPECT_GT(lostOnce, 0) << "no kill came after the level's first move";
    EXPECT_EQ(lostTwice, 0);
}

} // namespace
