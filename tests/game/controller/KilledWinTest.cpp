// A won level killed with SIGKILL before each of the steps by which it writes to the disk, from its last move through
// the settlement to the town's fly-in: the save that holds the win holds all that it earns, once.

#include "engine/data/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "events/daily/DailyQuestController.h"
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
using Match3Engine::ChipType;

namespace {

constexpr char BombsMark[] = "newbiebbb_bombs";

/// What the disk holds.
struct Saved {
    int level = 0;
    int streak = 0;
    int losingStreak = 0;
    int coins = 0;
    int stars = 0;
    int bombs = 0;
    bool bombsMarked = false;
    /// The daily quest's step, and the blue chips matched in all.
    int questStep = 0;
    int blueMatched = 0;
};

Saved ReadDisk()
{
    LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
    local.ClearSave();
    const auto save = local.GetLocalSaves();
    if (!save)
        return {};
    ProgressData& progress = save->progressData;
    const DailyQuestData& quest = save->dailyQuestData;
    KeyValueStore::Reload();
    return {.level = progress.MaxMatch3Level,
            .streak = progress.WinningStreak,
            .losingStreak = progress.LosingStreak,
            .coins = progress.GetCurrency(SoftCurrencyType::Coins),
            .stars = progress.GetCurrency(SoftCurrencyType::Stars),
            .bombs = progress.GetBooster(BoosterType::Bomb_H),
            .bombsMarked =
                KeyValueStore::GetInt(BombsMark) == 1 || std::ranges::count(progress.GivenOnceGifts, BombsMark) > 0,
            .questStep = quest.QuestToday.currentStepCollected,
            .blueMatched = std::ssize(quest.MatchSimpleChip) > ChipType::ChipBlue
                               ? quest.MatchSimpleChip[ChipType::ChipBlue].amount
                               : 0};
}

/// Writes the game's state back to the disk for the next run.
void PutBack()
{
    KeyValueStore::DeleteKey(BombsMark);
    KeyValueStore::Save();
    StorageController::Instance()->SaveAll(true);
}

class KilledWinTest : public BoardTest {
protected:
    /// A Tuesday, whose daily quest asks for blue chips, for a player far enough along to have it.
    static void OpenDailyQuest(int level)
    {
        Clock::UseVirtual(DateTime(2030, 3, 5, 7));
        StorageController::Instance()->Progress().MaxMatch3Level = level;
        const auto quests = DailyQuestController::Instance();
        quests->RefreshDailyQuestOpenStatus();
        quests->CheckDailyQuestReset();
        ASSERT_EQ(quests->CurrentQuestData.ChipColor, Match3Engine::Constants::SimpleChipColor::Blue);
    }
};

TEST_F(KilledWinTest, AWonLevelsRewardsRecordAndQuestComeInTheSaveThatEndsItWhereverAKillEndsTheGame)
{
    struct Case {
        const char* level;
        const char* win;
        /// The level's end has counted blue chips for the daily quest.
        bool bluesAtTheEnd;
    };
    // A level with a show of its moves left, and a gold-coin level whose coin lands as the level ends.
    const Case cases[] = {
        {"tests/levels/endings/win_blue_moves_left.xml", "swap 3,1 2,1\nwait-for --seconds 40 window LevelComplete",
         true},
        {"tests/levels/endings/coin_level.xml", "swap 3,0 2,0\nwait-for --seconds 30 window LevelComplete", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        constexpr int Level = 14;
        gametool::Play("own 3 lives");
        OpenDailyQuest(Level);
        gametool::Play(fmt::format("level {} --as {}", test.level, Level));
        // As entering a level from its task window does.
        DailyQuestController::Instance()->UpdateCollectedBeforeLevel();
        PutBack();
        const Saved before = ReadDisk();
        std::vector<Saved> after;
        killed_child::KillBeforeEachDiskCall([&] { gametool::Play(std::string(test.win) + "\nwait 2"); },
                                             [&](int) {
                                                 after.push_back(ReadDisk());
                                                 PutBack();
                                             });
        ASSERT_FALSE(after.empty());
        const Saved& settled = after.back();
        const int earned = settled.coins - before.coins;
        const int stars = settled.stars - before.stars;
        ASSERT_GT(earned, 0);
        ASSERT_GT(stars, 0);
        // Each blue chip counts once.
        EXPECT_LE(settled.questStep - before.questStep, settled.blueMatched - before.blueMatched);
        int advanced = 0;
        int questAtTheEnd = settled.questStep;
        for (size_t run = 0; run < after.size(); ++run) {
            const Saved& saved = after[run];
            const bool won = saved.level > before.level;
            advanced += won;
            SCOPED_TRACE(fmt::format("killed before disk call {}", run + 1));
            EXPECT_EQ(saved.coins - before.coins, won ? earned : 0);
            EXPECT_EQ(saved.stars - before.stars, won ? stars : 0);
            EXPECT_EQ(saved.streak, before.streak + won);
            EXPECT_EQ(saved.losingStreak, won ? 0 : before.losingStreak);
            EXPECT_EQ(saved.bombs > before.bombs, saved.bombsMarked);
            if (won)
                questAtTheEnd = std::min(questAtTheEnd, saved.questStep);
            else
                EXPECT_EQ(saved.questStep, before.questStep);
            EXPECT_LE(saved.questStep, settled.questStep);
        }
        EXPECT_GT(advanced, 1) << "no kill came after the level's end was saved";
        if (test.bluesAtTheEnd)
            EXPECT_GT(questAtTheEnd, before.questStep) << "the level's end saved none of its blue chips";
    }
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
