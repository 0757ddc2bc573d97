/*
 * Plays won and lost levels against a running town and checks the player's progress, coins, bombs
 * and achievements afterwards. Wins go through one helper, which sets the static choices of
 * LevelLoadController and then completes the level on the game controller. That state is static,
 * so the fixture clears what could leak into the next test, and a level balance must be in place
 * before the win, loss or question that reads it. Coins are followed in three places: the total,
 * the amount still waiting to be shown, and the counter on the screen.
 */
#include "core/NumberTexts.h"
#include "engine/data/KeyValueStore.h"
#include "game/SceneLoader.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/records/LevelBalance.h"
#include "match3/refill/DodController.h"
#include "player/AdditionalMatch3Data.h"
#include "server/services/IGameCenter.h"
#include "support/TownTest.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;
using Match3Engine::LevelLoadController;
using Match3Engine::LevelReward;
using testing::ElementsAre;
using testing::Pair;

namespace {

/// Remembers the achievements that it is told of.
class RecordingGameCenter : public IGameCenter {
public:
    void Init() override {}
    void UploadLevel(int level) override { levels.push_back(level); }
    void UploadCommon(const std::string&, const std::any&) override {}
    // Keeps the reports in order and with duplicates, so a test notices an extra one as well as a
    // missing one.
    void CompleteAchieve(const std::string& achieveId, double progress) override
    {
        achievements.emplace_back(achieveId, progress);
    }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}

    std::vector<int> levels;
    std::vector<std::pair<std::string, double>> achievements;
};

class LevelFlowTest : public TownTest {
protected:
    // A mark under this key holds back the gift of bombs, so one left by an earlier test would
    // keep the expected nine from coming.
    LevelFlowTest() { KeyValueStore::DeleteKey("newbiebbb_bombs"); }
    // The balance is static and would otherwise outlive the test that installed it.
    ~LevelFlowTest() override { LevelLoadController::currLevelBalance.reset(); }

    // Type, key and level go in first, because CompleteMatch3Level is handed nothing but the
    // rewards. With the defaults the win is one on the main track.
    void Win(int level, Match3Type type = Match3Type::Default, const std::string& key = "")
    {
        LevelLoadController::SetMatch3Type(type);
        LevelLoadController::SetKey(key);
        LevelLoadController::SetCurrentLevelNum(level);
        game->CompleteMatch3Level({{SoftCurrencyType::Stars, 1}, {SoftCurrencyType::Coins, 40}});
    }
    // Adds up three kinds of bomb. The lookup throws on a kind without an entry, so such a kind
    // fails the test instead of counting as 0.
    static int Bombs()
    {
        const auto owned = GameController::Instance()->GetBoosters();
        return owned.at(BoosterType::Bomb_H) + owned.at(BoosterType::Bomb_Square) + owned.at(BoosterType::Bomb_Rainbow);
    }
    // Puts a fresh balance of difficulty 3 in place of the current one. The static pointer owns
    // it, so the returned reference must not be used after the balance is replaced or reset.
    static Match3Engine::LevelBalance& Hard()
    {
        auto& balance = LevelLoadController::currLevelBalance;
        balance = std::make_shared<Match3Engine::LevelBalance>();
        balance->difficulty = 3;
        return *balance;
    }
};

TEST_F(LevelFlowTest, AWinPaysItsStarsAndCoinsAtOnceLeavesTheCoinsToTheTownToShowAndGivesTheFirstBombsOnce)
{
    const int stars = game->GetStars();
    const int coins = game->GetCoins();
    const Ref<Text> counter = screen->currencyController->GetCurrencyItem(SoftCurrencyType::Coins)->text;
    Win(1);
    EXPECT_EQ(game->GetStars(), stars + 1);
    EXPECT_EQ(game->GetCoins(), coins + 40);
    // The total has the 40 coins already; this field remembers how many of them the counter has
    // yet to show.
    EXPECT_EQ(game->curLvCoinCount, 40);
    EXPECT_EQ(counter->GetText(), NumberTexts::Amount(coins)) << "the coins show as they fly in";
    EXPECT_EQ(Bombs(), 9);
    EXPECT_THAT(Progress().GivenOnceGifts, ElementsAre("newbiebbb_bombs"));
    EXPECT_EQ(Progress().WinningStreak, 1);
    EXPECT_TRUE(LevelLoadController::Completed);

    Win(2);
    EXPECT_EQ(Bombs(), 9);
    EXPECT_EQ(Progress().WinningStreak, 2);
    EXPECT_EQ(Progress().LosingStreak, 0);

    // A device that an older build gave them to keeps its mark.
    Progress().GivenOnceGifts.clear();
    // With the list in the progress emptied, this mark alone has to stop a second gift.
    KeyValueStore::SetInt("newbiebbb_bombs", 1);
    Win(3);
    EXPECT_EQ(Bombs(), 9);
}

TEST_F(LevelFlowTest, OtherTracksAdvanceTheirOwnLevelAndGiveNoBombs)
{
    // The event needs a record of its own for the win to advance: winning its level 4 makes it 5.
    Progress().AddMatch3Data("summer", Match3Type::Event).level = 4;
    const int mainLevel = game->GetMatch3Level();
    Win(4, Match3Type::Event, "summer");
    EXPECT_EQ(game->GetMatch3Level("summer", Match3Type::Event), 5);
    EXPECT_EQ(game->GetMatch3Level(), mainLevel);
    EXPECT_EQ(Bombs(), 0);
    // No animal area is open, so a template level has no track to advance.
    Win(1, Match3Type::TPL);
    EXPECT_EQ(game->GetMatch3Level(), mainLevel);
}

TEST_F(LevelFlowTest, CoinsOfAnotherTrackShowOnTheReturnAndThoseOfAMainLevelAtTheLatestWhenTheNextStarts)
{
    Progress().AddMatch3Data("summer", Match3Type::Event).level = 4;
    const int coins = game->GetCoins();
    const Ref<Text> counter = screen->currencyController->GetCurrencyItem(SoftCurrencyType::Coins)->text;
    Win(4, Match3Type::Event, "summer");
    // Coming back from an event level brings the counter up to the total at once and leaves
    // nothing waiting.
    game->SceneManager_activeSceneChanged(SceneLoader::Level, SceneLoader::Town);
    EXPECT_EQ(game->GetCoins(), coins + 40);
    EXPECT_EQ(game->curLvCoinCount, 0);
    EXPECT_EQ(counter->GetText(), NumberTexts::Amount(coins + 40));

    // A main level's coins wait for the town's fly-in, unless the next level starts first.
    Win(5);
    game->SceneManager_activeSceneChanged(SceneLoader::Level, SceneLoader::Town);
    EXPECT_EQ(counter->GetText(), NumberTexts::Amount(coins + 40));
    // No fly-in has run here, so the start of the level itself must bring the counter up.
    game->StartMatch3Level();
    EXPECT_EQ(game->GetCoins(), coins + 80);
    EXPECT_EQ(game->curLvCoinCount, 0);
    EXPECT_EQ(counter->GetText(), NumberTexts::Amount(coins + 80));
}

TEST_F(LevelFlowTest, TheBoosterCompensationStartsFromTheLevelsPointsAndTakesNineForEachChosenBomb)
{
    // An empty optional is a balance that does not give the value.
    struct Case {
        std::optional<int> difficulty, levelP;
        int chosenBombs;
        float expected;
    };
    Progress().CurrentP = 44;
    game->AddBooster(BoosterType::Bomb_Square, 1);
    game->AddBooster(BoosterType::Bomb_H, 1);
    // Points of the level above 0 are the base: 15 with one bomb gives 15 - 9 = 6. When they are
    // missing or 0, difficulty 3 starts from CurrentP, so one bomb gives 44 - 9 = 35. Difficulty
    // 1, 2 or none starts from 20, so two bombs give 20 - 18 = 2.
    for (const Case& c : {Case{1, 0, 2, 2}, Case{{}, {}, 0, 20}, Case{{}, 15, 1, 6}, Case{3, {}, 0, 44},
                          Case{2, {}, 0, 20}, Case{3, 0, 1, 35}}) {
        auto& balance = LevelLoadController::currLevelBalance;
        balance = std::make_shared<Match3Engine::LevelBalance>();
        balance->difficulty = c.difficulty;
        balance->levelP = c.levelP;
        // Bombs chosen in the case before must not be taken off again in this one.
        game->ClearSelectedBoosters();
        // A chosen bomb that the player does not own counts for nothing.
        game->SelectBooster(BoosterType::Bomb_Rainbow);
        // One of each was added above, so a case can choose two bombs at most.
        const BoosterType owned[] = {BoosterType::Bomb_Square, BoosterType::Bomb_H};
        for (int chosen = 0; chosen < c.chosenBombs; ++chosen)
            game->SelectBooster(owned[chosen]);
        EXPECT_EQ(game->GetBoosterCompensation(), c.expected)
            << c.difficulty.value_or(-1) << " " << c.levelP.value_or(-1);
    }
}

TEST_F(LevelFlowTest, HardWinsAndLossesMoveTheChainsAndThePoints)
{
    Hard();
    const auto dod = Match3Engine::DodController::CreateInstance(false);
    Progress().CurrentP = 50;
    // The balance stays at difficulty 3, so LevelDiff makes the difference between the two wins:
    // at 1 the 50 points stay and no chain starts, at 3 the chain starts and the points drop to 0.
    dod->LevelDiff = 1;
    Win(1);
    EXPECT_EQ(Progress().ChainWin, 0);
    EXPECT_EQ(Progress().ChainLost, -1);
    EXPECT_EQ(Progress().CurrentP, 50);

    dod->LevelDiff = 3;
    Win(2);
    EXPECT_EQ(Progress().ChainWin, 1);
    EXPECT_EQ(Progress().ChainLost, 0);
    EXPECT_EQ(Progress().CurrentP, 0);

    // A loss straight after a full win only breaks the chain; from then on each loss counts.
    std::vector<int> points;
    // The first loss breaks the chain and the next three are counted, so the 10 points come with
    // the fourth loss in the row.
    for (int loss = 0; loss < 4; ++loss) {
        game->TrySubstractHeart();
        points.push_back(Progress().CurrentP);
    }
    EXPECT_THAT(points, ElementsAre(0, 0, 0, 10));
}

TEST_F(LevelFlowTest, TheFirstLevelsReportTheirAchievements)
{
    const auto center = std::make_shared<RecordingGameCenter>();
    game->GameCenter = center;
    for (const int level : {3, 10, 16})
        Win(level);
    EXPECT_THAT(center->levels, ElementsAre(3, 10, 16));
    // Level 3 of 5 is 60 percent, and level 10 of 15 about 66.7. Level 16 lies past both and
    // reports no achievement. The doubles are compared exactly, so the second value is calculated
    // here and not written rounded.
    EXPECT_THAT(center->achievements,
                ElementsAre(Pair("LevelComplete5", 60), Pair("LevelComplete15", 10.0 / 15 * 100)));
    game->GameCenter.reset();
}

TEST_F(LevelFlowTest, TheTaskWindowOpensOnlyOverAnEmptyTown)
{
    screen->OnStarsButtonClick();
    RunSeconds(1);
    // The call must leave the open window alone. The second that follows gives a wrongly opened
    // task window time to show up.
    game->TryOpenMatch3TaskWindow();
    RunSeconds(1);
    EXPECT_EQ(OpenWindows(), "ReceiveKeys|GameUI");

    UIMainController::Instance()->CloseAllWindowByEscape();
    RunSeconds(1);
    game->TryOpenMatch3TaskWindow();
    RunSeconds(1);
    EXPECT_EQ(OpenWindows(), "UIMatch3TaskWindow|GameUI");
}

} // namespace
