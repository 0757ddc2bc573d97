/*
 * Plays small sketched boards through the rules of a level: goals, limits on moves or time,
 * failing and buying on, winning, and the coins paid at the end. A test starts a level, spends a
 * move or hands items straight to the level logic, then lets simulated time run until the delayed
 * work is done. Checks often come both before and after that time, because collected items, bought
 * moves and coins take effect on arrival and not at the call.
 */
#include "match3/session/rules/CollectLevelLogic.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/assets/Assets.h"
#include "engine/data/XmlMapper.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/screens/hud/UILevelProgressPanel.h"
#include "match3/session/rules/TargetHiddenTask.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "support/BoardTest.h"
#include "ui/windows/UIMainController.h"

using namespace Match3Engine;

namespace {

/// Swapping (3, 0) with (2, 0) lines up three red chips.
constexpr char OneMatch[] = "gbypg ypgby bygpb rrbrg";

class LevelRulesTest : public BoardTest {
protected:
    // Dereferences the current logic unchecked, so a level has to be started first. It is looked
    // up anew because some tests start several levels.
    static CollectLevelLogic& Level() { return *CollectLevelLogic::Current(); }
    static void Match() { gametool::SwapCells({3, 0}, {2, 0}); }
    // The payout is settled later than IsFinished() turns true, which leaves time to tap skip in
    // between. The expected sums start from ten coins, so a won level ends above zero even when
    // none were collected.
    static bool IsSettled() { return Level().coinsFinal > 0; }
    static int MainLevel() { return StorageController::Instance()->Progress().Match3Level; }
    static std::string SlotText(int id) { return HUDController::GetCollectPanelSlotInfo(id)->Counter->GetText(); }
    static void TapToSkip() { UIMainController::Instance()->skip->GetComponent<engine::Button>()->Click(); }

    // Zero moves with a positive time make the level run against the clock. With neither limit it
    // would get fifty moves instead.
    static void StartTimed(int seconds, int reds)
    {
        FieldData level = gametool::SketchLevel(OneMatch, {}, GoalXml(ChipType::ChipRed, reds));
        level.levelBalance->moves = 0;
        level.levelBalance->time = seconds;
        Start(level);
    }

    // Hands an item to the level logic without a match. The chip in the top left cell lends its
    // object and position whatever `id` says, so there must be one. The result tells whether the
    // item was taken; it is counted when it arrives. For a cap, `childID` is the number of moves
    // it brings.
    static bool Offer(int id, int childID = 0)
    {
        const auto chip = ChipAt(0, 3);
        return Level().Collect({.id = id, .item = chip->Owner(), .bornPos = chip->WorldPosition(), .childID = childID});
    }
};

// Of the four reds offered, the goal takes two, the hidden task the third, and the fourth finds no
// taker. Items still on their way must therefore be reserved, or the goal would accept more than
// it needs.
TEST_F(LevelRulesTest, GoalCountsOnArrivalAndHandsTheSurplusToAHiddenTask)
{
    Start(OneMatch, {}, GoalXml(ChipType::ChipRed, 2) + GoalXml(ChipType::ChipBlue, 9, 2));
    const auto hidden = std::make_shared<TargetHiddenTask>(ChipType::ChipRed, 1);
    hidden->target = SlotAt(4, 0)->Owner();
    Level().AddTask(hidden);
    int completions = 0;
    Level().GetTask(ChipType::ChipRed)->OnComplete.Add([&](CollectingTask&) { ++completions; });

    for (const bool taken : {true, true, true, false})
        EXPECT_EQ(Offer(ChipType::ChipRed), taken);
    Offer(ChipType::ChipBlue);
    EXPECT_EQ(Collected(ChipType::ChipRed), 0);
    EXPECT_FALSE(Session().CanIFinish());

    Rest();
    EXPECT_EQ(Collected(ChipType::ChipRed), 2);
    EXPECT_EQ(hidden->Collected(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SlotText(ChipType::ChipBlue), "8");
    EXPECT_FALSE(Level().IsFinished());
}

TEST_F(LevelRulesTest, AGoalHandedOverAgainIsListenedToOnce)
{
    Start(OneMatch, {}, GoalXml(ChipType::ChipRed, 3) + GoalXml(ChipType::ChipBlue, 9));
    const TaskPtr red = Level().GetTask(ChipType::ChipRed);
    // The level holds this goal already. If a second listener were attached here, one RemoveTask
    // could leave it behind, and the slot would show 3 - 2 = 1.
    Level().AddTask(red);
    Level().RemoveTask(red);
    red->SetCollected(2);
    EXPECT_EQ(SlotText(ChipType::ChipRed), "3") << "a goal let go of no longer reaches the panel";
}

TEST_F(LevelRulesTest, RunningOutOfMovesPausesAndBoughtMovesResume)
{
    Start(OneMatch, {}, MovesXml(1));
    Match();
    ASSERT_TRUE(RunUntil([] { return Level().FailsCount() == 1; }));
    EXPECT_FALSE(Session().isPlaying);

    ExtraBundle deal;
    deal.MovesCount = 5;
    deal.Bomb_SquareCount = 1;
    const size_t bombs = LevelLogic::FindBombs().size();
    EXPECT_TRUE(Level().ApplyGoods(deal));
    EXPECT_EQ(LevelLogic::FindBombs().size(), bombs + 1);
    // Bought moves are counted up over time: two after 0.7 s, all five a second later. Play is
    // still paused halfway through, while the bomb was there at once.
    RunSeconds(0.7);
    EXPECT_EQ(MovesLeft(), 2);
    EXPECT_FALSE(Session().isPlaying);
    RunSeconds(1);
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_TRUE(Session().isPlaying);
    EXPECT_FALSE(ControlAssistant::IsLocked());
}

TEST_F(LevelRulesTest, GoodsThatDoNotFitTheLevelChangeNothing)
{
    Start(OneMatch, {}, MovesXml(5));
    const float time = Level().TimeLeft();
    const auto game = GameController::Instance();
    const int mittens = game->GetBoosterCount(BoosterType::OvenMitten);
    ExtraBundle none, timeOnly, bombMoves;
    timeOnly.TimeAdd = 15;
    bombMoves.ReturnCountdownBombMovesCount = 3;
    // True means that this kind of goods was handled, not that it had an effect. An empty bundle
    // and extra time in a level of moves are accepted and do nothing, whereas lizards and null are
    // refused.
    for (const ExtraBundle* bundle : {&none, &timeOnly, &bombMoves})
        EXPECT_TRUE(Level().ApplyGoods(*bundle));
    ReturnLizards lizards;
    lizards.Count = 5;
    EXPECT_FALSE(Level().ApplyGoods(lizards));
    EXPECT_FALSE(Level().ApplyGoods(nullptr));
    RunSeconds(1);
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(Level().TimeLeft(), time);
    EXPECT_EQ(LevelLogic::FindBombs().size(), 0u);

    ExtraBundle stock;
    stock.OvenMittenCount = 2;
    EXPECT_TRUE(Level().ApplyGoods(stock));
    EXPECT_EQ(game->GetBoosterCount(BoosterType::OvenMitten), mittens + 2);
    EXPECT_TRUE(Session().isPlaying);
}

TEST_F(LevelRulesTest, ACapCollectedByTheLastMoveSavesTheLevel)
{
    Start(OneMatch, {}, MovesXml(1));
    // The count drops to zero without a swap while the cap is still to land. The level has to wait
    // for it before failing: 0 + 5 = 5 moves.
    Level().SetMovesCount(0);
    Offer(ChipType::Cap, 5);
    RunSeconds(6);
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(Level().FailsCount(), 0);
    EXPECT_FALSE(ControlAssistant::IsLocked());
}

TEST_F(LevelRulesTest, TheLastMoveCanStillWinAndOnlyAMainLevelRaisesTheMainTrack)
{
    // One match uses up the last move and also meets the goal of three, so winning must be weighed
    // before failing.
    const FieldData level = gametool::SketchLevel(OneMatch, {}, MovesXml(1) + GoalXml(ChipType::ChipRed, 3));
    // Where a level of another kind is looked for when it belongs to no event or area.
    const std::string document = engine::XmlMapper::Write(LevelDataXML{std::make_shared<FieldData>(level)}, "root");
    engine::Assets::BuiltIn().AddFile("leveldesign/st002.xml", [document] { return document; });

    // A side track such as a town area's counts its own levels.
    for (const auto& [kind, mainLevelAfter] : {std::pair{Match3Type::Default, 3}, {Match3Type::TPL, 2}}) {
        LevelLoadController::Match3Type = kind;
        // Level 2 is won both times. The default track moves the main level on from 2 to 3; the
        // other leaves it at 2.
        gametool::OpenLevel(level, 2);
        Match();
        ASSERT_TRUE(RunUntil(IsSettled));
        EXPECT_EQ(Level().FailsCount(), 0);
        EXPECT_EQ(MainLevel(), mainLevelAfter);
    }
}

TEST_F(LevelRulesTest, AWonLevelOfAnyTrackIsSavedAsEndedAtOnce)
{
    const FieldData level = gametool::SketchLevel(OneMatch, {}, MovesXml(5) + GoalXml(ChipType::ChipRed, 3));
    const std::string document = engine::XmlMapper::Write(LevelDataXML{std::make_shared<FieldData>(level)}, "root");
    engine::Assets::BuiltIn().AddFile("leveldesign/st002.xml", [document] { return document; });
    for (const Match3Type kind : {Match3Type::Default, Match3Type::TPL}) {
        LevelLoadController::Match3Type = kind;
        gametool::OpenLevel(level, 2);
        Match();
        ASSERT_TRUE(RunUntil([] { return Level().IsFinished(); }));
        // Two frames are too few for the coins to be settled, so the save read next was written on
        // winning and not at the payout.
        RunFrames(2);
        // What a start after a kill would find.
        const auto saved = LocalStorage::ReadLastGoodSave();
        ASSERT_TRUE(saved);
        EXPECT_FALSE(saved->progressData.Match3LevelStarted) << engine::EnumName(kind);
        ASSERT_TRUE(RunUntil(IsSettled));
    }
}

TEST_F(LevelRulesTest, LeftoverMovesGoOffAsBombsAndPayAtLeastTwoCoinsEach)
{
    Start(OneMatch, {}, MovesXml(8) + GoalXml(ChipType::ChipRed, 3));
    Match();
    ASSERT_TRUE(RunUntil(IsSettled, 90));
    EXPECT_EQ(MovesLeft(), 0);
    // One of the eight moves is spent. Ten coins plus at least two for each of the seven left make
    // 24 or more.
    EXPECT_GE(Level().coinsFinal, 10 + 2 * 7);
    EXPECT_GT(std::stoi(SlotText(ChipType::Coin)), 10);
    EXPECT_GE(Level().coinsFinal, std::stoi(SlotText(ChipType::Coin)));
    EXPECT_EQ(Level().rewards.front().count, Level().coinsFinal);
}

TEST_F(LevelRulesTest, SkippingAtAnyMomentKeepsTheCoinsAndClearsTheShow)
{
    for (const double wait : {0.0, 2.0}) {
        Start(OneMatch, {}, MovesXml(11) + GoalXml(ChipType::ChipRed, 3));
        Match();
        ASSERT_TRUE(RunUntil([] { return Level().IsFinished(); }));
        RunSeconds(wait);
        TapToSkip();
        EXPECT_EQ(engine::Time::Scale(), 2);
        ASSERT_TRUE(RunUntil(IsSettled));
        // Skipping leaves the ten moves unspent, yet they are paid for: 10 + 2 * 10 = 30 at the
        // least.
        EXPECT_EQ(MovesLeft(), 10);
        EXPECT_GE(Level().coinsFinal, 10 + 2 * 10);
        EXPECT_FALSE(HUDController::Instance()->PartyTimePopupSkeletonArt->Owner()->IsActive());
        EXPECT_EQ(engine::Time::Scale(), 1);
    }
}

TEST_F(LevelRulesTest, TheClockStartsWithTheFirstMoveAndTakesOnlyTime)
{
    StartTimed(2, 99);
    // Three seconds exceed the limit of two, so a clock that ran before the first move would show
    // less than 00:02.
    RunSeconds(3);
    EXPECT_EQ(HUDController::Instance()->ProgressPanel->TimeLeftLabel->GetText(), "00:02");
    // In a timed level the move count stands at the largest int. Adding the cap's three moves
    // would overflow it, so it must stay as it is.
    Offer(ChipType::Cap, 3);
    RunSeconds(4);
    EXPECT_EQ(MovesLeft(), std::numeric_limits<int>::max());

    Match();
    ASSERT_TRUE(RunUntil([] { return Level().FailsCount() == 1; }));
    ExtraBundle deal;
    deal.TimeAdd = 15;
    Level().ApplyGoods(deal);
    RunSeconds(1.05);
    EXPECT_NEAR(Level().TimeLeft(), 14, 0.11);
    EXPECT_FALSE(ControlAssistant::IsLocked());
}

TEST_F(LevelRulesTest, TheClockStandsWhileTheLevelIsPausedAndGoesOnAfter)
{
    StartTimed(3, 99);
    Match();
    // The match's own animations take time off the clock.
    RunSeconds(1);
    const float left = Level().TimeLeft();
    EXPECT_NEAR(left, 2, 0.11);

    Session().PauseSession();
    // Longer than the two seconds or so that are left, so a clock running through the pause would
    // count a failure.
    RunSeconds(5);
    EXPECT_EQ(Level().TimeLeft(), left);
    EXPECT_EQ(Level().FailsCount(), 0);

    Session().ContinueSession();
    RunSeconds(1);
    EXPECT_NEAR(Level().TimeLeft(), left - 1, 0.11);
    EXPECT_EQ(Level().FailsCount(), 0);
    ASSERT_TRUE(RunUntil([] { return Level().FailsCount() == 1; }));
}

TEST_F(LevelRulesTest, TheLevelAfterAWinRunsAtTheChosenSpeed)
{
    const std::string sections = MovesXml(5) + GoalXml(ChipType::ChipRed, 3);
    Start(OneMatch, {}, sections);
    ASSERT_TRUE(GameController::Instance());
    AppUtils::SetTimeScale(2);
    Match();
    ASSERT_TRUE(RunUntil(IsSettled, 90));
    // The win puts the running scale back to 1. The player's choice has to outlast it, for the
    // next start to apply.
    EXPECT_EQ(engine::Time::Scale(), 1);

    Start(OneMatch, {}, sections);
    EXPECT_EQ(engine::Time::Scale(), 2);
    EXPECT_EQ(GameController::Instance()->GameSpeed, 2);
}

TEST_F(LevelRulesTest, LeftoverTimeGoesOffAsBombs)
{
    StartTimed(24, 3);
    Match();
    ASSERT_TRUE(RunUntil(IsSettled, 90));
    EXPECT_EQ(Level().TimeLeft(), 0);
    EXPECT_EQ(Level().coinsFinal, std::stoi(SlotText(ChipType::Coin)));
}

TEST_F(LevelRulesTest, ACoinLevelEndsWithItsMovesAndPaysWhatWasCollected)
{
    // A coin goal with a need of zero has nothing to reach, so running out of moves is the normal
    // end here. ForceFail then leads to the payout without counting a failure: two coins and ten
    // for the level make 12.
    Start(OneMatch, {}, MovesXml(3) + GoalXml(ChipType::Coin, 0));
    Offer(ChipType::Coin);
    Offer(ChipType::Coin);
    Rest();
    EXPECT_EQ(SlotText(ChipType::Coin), "2");
    Level().ForceFail();
    ASSERT_TRUE(RunUntil(IsSettled));
    EXPECT_EQ(Level().coinsFinal, 12);
    EXPECT_EQ(Level().FailsCount(), 0);
}

TEST_F(LevelRulesTest, CoinsStillFlyingWhenACoinLevelEndsArePaid)
{
    Start(OneMatch, {}, MovesXml(1) + GoalXml(ChipType::Coin, 0));
    Level().SetMovesCount(0);
    Offer(ChipType::Coin);
    // The second coin sets off 0.3 s after the first, with no moves left. The level must wait for
    // both to reach 2 + 10.
    RunSeconds(0.3);
    Offer(ChipType::Coin);
    ASSERT_TRUE(RunUntil(IsSettled));
    EXPECT_EQ(Level().coinsFinal, 12);
}

TEST_F(LevelRulesTest, CellsBringTheirOwnGoals)
{
    FieldData level = gametool::SketchLevel(OneMatch, {}, GoalXml(ChipType::ChipBlue, 5));
    level.BoardCell(0, 0).ground = LevelDataXML::GROUND_WITH_DOUBLE_DIAMONDS;
    level.BoardCell(1, 0).ground = LevelDataXML::GROUND_WITH_DIAMONDS;
    level.BoardCell(4, 3).jam = 1;
    Start(level);
    std::vector<std::pair<int, int>> goals;
    for (const TaskPtr& task : Level().GetMainTaskList())
        goals.emplace_back(task->TargetId(), task->Need());
    // The sketch's own goal comes first, then those found in the cells. Jam has to spread to the
    // cells without it: 5 x 4 = 20, less the one that has jam, gives 19.
    EXPECT_EQ(goals, (decltype(goals){{ChipType::ChipBlue, 5}, {ChipType::Ground, 4}, {ChipType::JamSpread, 19}}));
}

TEST_F(LevelRulesTest, ALevelThatIsCompleteWithoutATaskEventStillEnds)
{
    Start(OneMatch, {}, MovesXml(1));
    // Lowering the need completes the goal without an item arriving. The level must look at its
    // goals again when it is about to fail, or it would hang or count a failure.
    Level().TaskList.front()->SetNeed(0);
    Level().ForceFail();
    EXPECT_TRUE(RunUntil(IsSettled));

    // Against the clock, with input locked while it settles.
    StartTimed(1, 9);
    Match();
    Level().GetTask(ChipType::ChipRed)->SetNeed(0);
    EXPECT_TRUE(RunUntil(IsSettled));
    EXPECT_EQ(Level().FailsCount(), 0);
}

TEST_F(LevelRulesTest, CoinsFromBombsLandEvenWhenTheirSlotIsGone)
{
    Start(OneMatch, {}, MovesXml(5));
    HUDController::AddSlotToCollectPanel(ChipType::Coin);
    const auto coins = [] {
        return std::ranges::count(SceneObject::FindWithTag("Tiles"), std::string(Constants::FLY_COIN),
                                  &SceneObject::Name);
    };
    Level().CollectCoinsFromBombs(ChipAt(2, 2)->Owner(), 3);
    RunSeconds(0.2);
    EXPECT_EQ(coins(), 3);
    // The slot goes while three coins are flying to it. They must still end their flight and leave
    // the scene.
    HUDController::ResetProgress();
    RunSeconds(3);
    EXPECT_EQ(coins(), 0);
}

TEST_F(LevelRulesTest, ALevelWithoutAnyLimitGetsFiftyMoves)
{
    // Zero moves and no time count as a missing limit, not as a level without moves.
    Start(OneMatch, {}, MovesXml(0));
    EXPECT_EQ(MovesLeft(), 50);
    EXPECT_FALSE(Level().IsTimerSession());
}

} // namespace
