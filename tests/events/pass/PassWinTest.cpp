// The season pass's points of a won level, which go into the save that the win makes.

#include "events/pass/ZephyPassController.h"
#include "gametool/script/Script.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "support/BoardTest.h"

using gametool::Play;

namespace {

class PassWinTest : public BoardTest {};

TEST_F(PassWinTest, AWonLevelsPointsAreSavedWithTheWinBeforeTheTownCountsThem)
{
    // Level 59 is a hard one, worth five points; the pass is open that far.
    Play("level tests/levels/endings/win.xml --as 59\nswap 3,1 2,1\nwait-for --seconds 40 window LevelComplete");
    ASSERT_TRUE(ZephyPassController::Instance()->IsZephyPassOpen());
    // A game ended now, before the town, starts again with the points waiting.
    LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
    local.ClearSave();
    const std::shared_ptr<SaveUserData> saved = local.GetLocalSaves();
    EXPECT_EQ(saved->progressData.Match3Level, 60);
    EXPECT_EQ(saved->zephyPassDatas.collectlastlevel, 5);
}

} // namespace
