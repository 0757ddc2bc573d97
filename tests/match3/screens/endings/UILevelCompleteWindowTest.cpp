/*
 * Wins a level and checks which ways out of the finished window leave the level. A retry count set
 * after the win serves as the marker: zero means that the level was left.
 */
#include "match3/screens/endings/UILevelCompleteWindow.h"

#include "analytics/Match3AnalyiticsController.h"
#include "gametool/script/Script.h"
#include "support/BoardTest.h"
#include "ui/windows/UIMainController.h"

using gametool::Play;

namespace {

/// A won level, its window open.
class LevelCompleteTest : public BoardTest {
protected:
    // The lives are set before the level loads, and the long wait lets the win play out until its
    // window opens.
    static void Win(int lives)
    {
        Play(fmt::format("own {} lives\nlevel tests/levels/endings/win.xml\nswap 3,1 2,1\n"
                         "wait-for --seconds 40 window LevelComplete",
                         lives));
        // Only leaving the level clears the count of retries.
        Match3AnalyiticsController::retries = 4;
    }
};

TEST_F(LevelCompleteTest, QuittingOrAReplayWithoutALifeLeavesTheFinishedLevel)
{
    for (const auto& [lives, call, leaves] : {std::tuple{3, "QuitMatch3", true},
                                              {0, "QuitMatch3", true},
                                              {0, "ReplayPostProcess", true},
                                              {3, "ReplayPostProcess", false}}) {
        Win(lives);
        // Each call is sent twice, so a repeated press must change nothing. Only a replay with
        // lives stays, and it still has all 3 in the try-again window.
        Play(fmt::format("send LevelComplete {0}\nsend LevelComplete {0}\nwait-for closed LevelComplete", call));
        EXPECT_EQ(Match3AnalyiticsController::retries == 0, leaves) << call << " with " << lives << " lives";
        if (!leaves)
            Play("wait-for window TryLevelAgain\nexpect owns 3 lives");
    }
}

} // namespace
