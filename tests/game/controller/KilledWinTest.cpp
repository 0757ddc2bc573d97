// A won level killed with SIGKILL before each of the steps by which it writes to the disk, from its last move through
// the settlement to the town's fly-in: the save that holds the win holds its coins and the first win's bombs, once.

#include "engine/data/KeyValueStore.h"
#include "game/GameController.h"
#include "gametool/script/Script.h"
#include "match3/level/LevelLoadController.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "support/BoardTest.h"
#include "support/KilledChild.h"
#include "support/TownTest.h"

using namespace engine;

namespace {

constexpr char BombsMark[] = "newbiebbb_bombs";

/// What the disk holds.
struct Saved {
    int level = 0;
    int streak = 0;
    int coins = 0;
    int bombs = 0;
    bool bombsMarked = false;
};

Saved ReadDisk()
{
    LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
    local.ClearSave();
    const auto save = local.GetLocalSaves();
    if (!save)
        return {};
    const ProgressData& progress = save->progressData;
    KeyValueStore::Reload();
    return {.level = progress.MaxMatch3Level,
            .streak = progress.WinningStreak,
            .coins = save->progressData.GetCurrency(SoftCurrencyType::Coins),
            .bombs = progress.GetBooster(BoosterType::Bomb_H),
            .bombsMarked =
                KeyValueStore::GetInt(BombsMark) == 1 || std::ranges::count(progress.GivenOnceGifts, BombsMark) > 0};
}

/// Writes the game's state back to the disk for the next run.
void PutBack()
{
    KeyValueStore::DeleteKey(BombsMark);
    KeyValueStore::Save();
    StorageController::Instance()->SaveAll(true);
}

class KilledWinTest : public BoardTest {};

TEST_F(KilledWinTest, AWonLevelsCoinsAndFirstBombsComeInTheSaveThatEndsItWhereverAKillEndsTheGame)
{
    gametool::Play("own 3 lives\nlevel tests/levels/endings/win_moves_left.xml --as 5");
    PutBack();
    const Saved before = ReadDisk();
    std::vector<Saved> after;
    killed_child::KillBeforeEachDiskCall(
        [] { gametool::Play("swap 3,1 2,1\nwait-for --seconds 40 window LevelComplete\nwait 2"); },
        [&](int) {
            after.push_back(ReadDisk());
            PutBack();
        });
    ASSERT_FALSE(after.empty());
    const int earned = after.back().coins - before.coins;
    ASSERT_GT(earned, 0);
    int advanced = 0;
    for (size_t run = 0; run < after.size(); ++run) {
        const Saved& saved = after[run];
        const bool won = saved.level > before.level;
        advanced += won;
        EXPECT_EQ(saved.coins - before.coins, won ? earned : 0) << "killed before disk call " << run + 1;
        EXPECT_EQ(saved.bombs > before.bombs, saved.bombsMarked) << "killed before disk call " << run + 1;
    }
    EXPECT_GT(advanced, 1) << "no kill came after the level's end was saved";
}

class KilledArrivalTest : public TownTest {};

TEST_F(KilledArrivalTest, TheSettlementAndTheTownsFlyInPayTheCoinsOnceWhereverAKillEndsTheGame)
{
    ReachLevel(3);
    Match3Engine::LevelLoadController::SetMatch3Type(Match3Type::Default);
    Match3Engine::LevelLoadController::SetKey("");
    Match3Engine::LevelLoadController::SetCurrentLevelNum(3);
    PutBack();
    const Saved before = ReadDisk();
    int wins = 0;
    killed_child::KillBeforeEachDiskCall(
        [&] {
            // As the settlement of a win does; the controller then goes on to the town's arrival.
            game->CompleteMatch3Level({{SoftCurrencyType::Coins, 137}});
            StorageController::Instance()->SaveAll(true);
            RunSeconds(8);
            StorageController::Instance()->SaveAll();
        },
        [&](int step) {
            const Saved saved = ReadDisk();
            const bool won = saved.streak > before.streak;
            wins += won;
            EXPECT_EQ(saved.coins - before.coins, won ? 137 : 0) << "killed before disk call " << step;
            EXPECT_EQ(saved.bombs > before.bombs, saved.bombsMarked) << "killed before disk call " << step;
            PutBack();
        });
    EXPECT_GT(wins, 1) << "no kill came after the win's save";
}

} // namespace
