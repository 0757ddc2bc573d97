/*
 * Checks the session that runs a level: how it finds and hints moves, shuffles a board that has
 * none, pauses, counts moves, rates a fish's targets, describes the board as text and times its
 * flying items. Boards are drawn so that the number of possible moves is known beforehand. The
 * session's own loops then act as time passes, and the tests read the clips on the chips, the
 * session's flags or the picture. Hints and shuffles both wait for a quiet board, so the seconds
 * run between steps are part of what is tested.
 */
#include "content/ResourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Codec.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Targets.h"
#include "gametool/soak/BoardFaults.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "support/BoardTest.h"

using namespace Match3Engine;
using testing::ElementsAre, testing::FieldsAre, testing::IsEmpty, testing::MatchesRegex, testing::Not,
    testing::Optional, testing::UnorderedElementsAre;

class SessionAssistantTest : public BoardTest {
protected:
    // Two rows repeated, arranged so that no swap lines up three. A board like this sets off the
    // shuffle.
    static constexpr char NoMove[] = "gbypg ypgby gbypg ypgby";

    // The cells of the chips that take part in a hint. Those that stay put play Flashing, and the
    // one that should move plays a clip named after its direction.
    static std::vector<Position> Flashing()
    {
        std::vector<Position> cells;
        for (const Ref<Chip>& chip : Board().allChips)
            if (const std::string clip = chip->animController->PlayingClip();
                clip == "Flashing" || clip.starts_with("ChipWant"))
                cells.push_back({chip->X(), chip->Y()});
        return cells;
    }
    static auto MatchingMoves()
    {
        auto moves = Session().FindMoves();
        // Moves that carry no solution are left out, so that only those that line chips up are
        // counted.
        std::erase_if(moves, [](const auto& move) { return !move.solution; });
        return moves;
    }
};

TEST_F(SessionAssistantTest, FindingMovesLeavesTheBoardAsItWas)
{
    Start("gbypg ypgby rrgrb");
    const auto moves = MatchingMoves();
    ASSERT_EQ(moves.size(), 1u);
    // Swapping 2,0 with 3,0 brings a third red chip beside those at 0,0 and 1,0, which gives the
    // solution its count of 3.
    EXPECT_THAT(moves[0], FieldsAre(2, 0, 3, 0, Optional(testing::Field(&Solution::count, 3)), 3, 0));
    EXPECT_EQ(Picture(), "gbypg ypgby rrgrb");
    EXPECT_THAT(gametool::BoardFaults(), IsEmpty());

    // The same colours with a wall between the two cells leave no move at all.
    Start("gbypg ypgby rrWrb", {{'W', R"(tile="1" wr="true")"}});
    EXPECT_THAT(MatchingMoves(), IsEmpty());
}

TEST_F(SessionAssistantTest, ALevelWithoutItsBoardOffersNoMove)
{
    // As in the frames after a level's scene has come in and before its board is built, or once it is taken down.
    Start("gbypg ypgby rrgrb");
    // The field is only set aside here. It goes back afterwards so that RemoveField has a board to
    // take down.
    const std::shared_ptr<Field> board = std::exchange(FieldAssistant::main->field, nullptr);
    EXPECT_THAT(Session().FindMoves(), IsEmpty());
    FieldAssistant::main->field = board;
    FieldAssistant::main->RemoveField();
    EXPECT_THAT(Session().FindMoves(), IsEmpty());
}

TEST_F(SessionAssistantTest, HintsAMoveAfterFourIdleSecondsUntilTheBoardChanges)
{
    Start("gbypg ypgby rrgrb");
    // This swap bounces, but it starts the idle time anew, so three seconds later there is still
    // no hint.
    Swap({0, 2}, {1, 2});
    RunSeconds(3);
    EXPECT_THAT(Flashing(), IsEmpty());
    RunSeconds(1);
    // The three chips that would form the line are marked, and not the one at 2,0 that has to make
    // room.
    EXPECT_THAT(Flashing(), UnorderedElementsAre(Position{0, 0}, Position{1, 0}, Position{3, 0}));
    Swap({0, 2}, {1, 2});
    EXPECT_THAT(Flashing(), IsEmpty());
}

TEST_F(SessionAssistantTest, AHintLeansTheMovingChipTowardItsPlace)
{
    using Clip = std::pair<Position, std::string>;
    const auto clips = [] {
        std::vector<Clip> playing;
        for (const Ref<Chip>& chip : Board().allChips)
            if (const std::string clip = chip->animController->PlayingClip();
                clip == "Flashing" || clip.starts_with("ChipWant"))
                playing.emplace_back(Position{chip->X(), chip->Y()}, clip);
        return playing;
    };
    const std::pair<const char*, std::vector<Clip>> boards[]{
        // The chip to the right steps left into the row; the one above steps down into it.
        {"gbypg ypgby rrgrb", {{{0, 0}, "Flashing"}, {{1, 0}, "Flashing"}, {{3, 0}, "ChipWantLeft"}}},
        {"bypgy ygrbp rrgyb", {{{0, 0}, "Flashing"}, {{1, 0}, "Flashing"}, {{2, 1}, "ChipWantDown"}}},
        // The chip below steps up into the row.
        {"rrgyb ygrbp bypgy", {{{0, 2}, "Flashing"}, {{1, 2}, "Flashing"}, {{2, 1}, "ChipWantUp"}}},
    };
    for (const auto& [picture, expected] : boards) {
        Start(picture);
        // With a single match on the board the hint has no choice, so its clips can be given
        // exactly.
        ASSERT_EQ(MatchingMoves().size(), 1u) << picture;
        RunSeconds(4.5);
        EXPECT_THAT(clips(), testing::UnorderedElementsAreArray(expected)) << picture;
    }
}

TEST_F(SessionAssistantTest, HintsASpecialChipBeforeAnyMatch)
{
    // The reds in the bottom row could be matched too, yet only the special chip at 4,2 is marked.
    Start("gbyp- ypgby rrgrb");
    RunSeconds(5);
    EXPECT_THAT(Flashing(), ElementsAre(Position{4, 2}));
}

TEST_F(SessionAssistantTest, TheBoardLoopsRunOnceHoweverOftenTheyAreStarted)
{
    Start("gbyp- ypgby rrgrb");
    Swap({0, 2}, {1, 2});
    // As the bot does when it forces a shuffle.
    Session().InitThreeCoroutines();
    const std::string log = Logged([] { RunSeconds(5); });
    // Each hint of a special chip says so once.
    const std::string_view said = "有爆炸解";
    int hints = 0;
    // Each search goes on behind the last find. A second loop running beside the first would
    // report the same hint twice within these five seconds.
    for (size_t at = log.find(said); at != std::string::npos; at = log.find(said, at + said.size()))
        ++hints;
    EXPECT_EQ(hints, 1) << log;
}

TEST_F(SessionAssistantTest, ShufflesABoardWithoutMovesIntoAPlayableOne)
{
    Start(NoMove);
    ASSERT_TRUE(RunUntil([] { return Session().isShuffling; }, 1.5));
    // Play is suspended while the chips are rearranged and has to be given back afterwards. The
    // shuffle costs no move.
    EXPECT_FALSE(Session().isPlaying);
    Rest();
    EXPECT_TRUE(Session().isPlaying);
    EXPECT_THAT(MatchingMoves(), Not(IsEmpty()));
    EXPECT_THAT(gametool::BoardFaults(), IsEmpty());
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(SessionAssistantTest, ABoardWithoutMovesBuiltAgainInPlaceIsShuffledAgain)
{
    Start(NoMove);
    ASSERT_TRUE(RunUntil([] { return Session().isShuffling; }, 1.5));
    Rest();
    // As the bot restarts a level: the board is built again while it shows, and nothing else is asked of the camera.
    LevelLoadController::LoadCurrLevel();
    // The rebuilt board is the unplayable one again, so the shuffle has to notice it a second
    // time.
    EXPECT_EQ(Picture(), NoMove);
    EXPECT_TRUE(RunUntil([] { return Session().isShuffling; }, 2.5));
    Rest();
    EXPECT_TRUE(FieldCamera::Instance()->IsFieldShown());
    EXPECT_THAT(MatchingMoves(), Not(IsEmpty()));
}

TEST_F(SessionAssistantTest, GivesAHopelessBoardBackToThePlayer)
{
    // Three single chips with gaps between them can never line up, whatever their order. The
    // shuffle has to give up instead of trying for ever.
    Start("r#g#b");
    ASSERT_TRUE(RunUntil([] { return Session().isShuffling; }, 1.5));
    Rest();
    EXPECT_EQ(Picture().size(), 5u);
    // The player must stay able to move for the whole five seconds, which also rules out another
    // shuffle.
    EXPECT_FALSE(RunUntil([] { return !Session().CanIMove(); }, 5));
}

TEST_F(SessionAssistantTest, DoesNotShuffleOnceItIsSwitchedOffDuringTheWait)
{
    Start(NoMove);
    // Switched off after the board has started but before the shuffle is due, so the flag has to
    // be looked at again when the wait is over.
    Session().enableShuffle = false;
    RunSeconds(3);
    EXPECT_EQ(Picture(), NoMove);
}

TEST_F(SessionAssistantTest, APauseHoldsTheBoardAndItsInput)
{
    Start("gbypg ypgby rrgrb");
    Session().PauseSession();
    // Pauses are not counted: after two of them a single ContinueSession is enough.
    Session().PauseSession();
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(MovesLeft(), 20);
    Session().ContinueSession();
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(SessionAssistantTest, OnlySpentMovesAreAnnounced)
{
    Start("gbypg ypgby rrgrb");
    int announced = 0;
    SessionAssistant::OnMovesCountWasChanged.Add([&] { ++announced; });
    // From 20 to 20 nothing changes and 25 is a gain, so only the step from 25 to 24 is announced.
    for (const int moves : {20, 25, 24})
        SessionAssistant::SetMovesCount(moves);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(MovesLeft(), 24);
}

TEST_F(SessionAssistantTest, AFishPrefersGoalsAndCountsItsCentreHigher)
{
    Start("gbypg ypgby rrgrB", {{'B', R"(box="BOX_EMPTY" bx_lvl="1")"}}, GoalXml(ChipType::ChipRed, 9));
    const auto worth = [](int x) { return Session().GetFishCarriedBombPowerupRewards({{0, 0}, {1, 0}}, SlotAt(x, 0)); };
    // The bomb covers the target cell and the one to its right. A red goal chip is worth 100, the
    // box 3, and either gets 1 more in the centre: two reds give 101 + 100, red with the box 101 +
    // 3, the box alone 4. The green centre at 2,0 adds nothing, which leaves 100 for the red
    // beside it.
    EXPECT_THAT((std::array{worth(0), worth(2), worth(3), worth(4)}), ElementsAre(201, 100, 104, 4));
}

TEST_F(SessionAssistantTest, TheSnapshotListsCellsChipsAndBombs)
{
    Start("r-");
    EXPECT_THAT(Session().GetLevelSnapShot(),
                MatchesRegex(
                    "level[0-9]+_p[-0-9.]+_usersteps0_levelSeed1\\|(xy[01]0_bools000000000010_slotGravity[^@]+@@){2}\\|"
                    "id0_xy00_bools0{12}1000_chipTypeGem_[^@]+@@id[^@]+_powerup1_[^@]+@@\\|"
                    "xy10_JamSpread0_BombType0_BombTypeCarried-1_color-?[0-9]_birth[0-9]\\|\\|\\|"));
}

TEST_F(SessionAssistantTest, FlightsArriveWhenTheySayTheyWill)
{
    using Flight = std::function<float(AnimationAssistant&, Ref<SceneObject>, Vec3)>;
    const Vec3 punch(0, -0.3f, 0);
    const std::pair<Flight, float> flights[]{
        {[&](auto& a, auto item, Vec3 to) { return a.CollectChipFlyTo(item, to, punch, 1); }, 0.625f},
        {[&](auto& a, auto item, Vec3 to) { return a.CollectChipCapFlyTo(item, to, punch, 1); }, 0.8f},
        {[&](auto& a, auto item, Vec3 to) { return a.CollectCoinFlyTo(item, to, punch); }, 1},
        {[&](auto& a, auto item, Vec3 to) { return a.CollectChipFlyToColorBottle(item, to, punch, 1); }, 1.449f},
        {[&](auto& a, auto item, Vec3 to) { return a.FlyToSimpleBezierPath(item, to); }, 5 / 12.f}};
    Start("gbypg ypgby rrgrb");
    for (const auto& [fly, seconds] : flights) {
        const Ref<SceneObject> item = SceneObject::Create();
        const Vec3 target(3, 4, 0);
        // Each flight returns its length in seconds, which a caller can use to time what follows.
        // The item must really be at its target by then, give or take 0.02 seconds.
        EXPECT_NEAR(fly(*AnimationAssistant::main, item, target), seconds, 1e-3);
        RunSeconds(seconds + 0.02);
        EXPECT_LT(glm::distance(item->WorldPosition(), target), 1e-3) << seconds;
    }
}

TEST_F(SessionAssistantTest, TestersCanWinOrLoseALevelAtOnce)
{
    Start("gbypg ypgby rrgrb");
    EXPECT_FALSE(Session().debugButtons->IsActive());
    // Outside debug mode the buttons are hidden, and even a direct call to the handler changes
    // nothing.
    Session().OnClickForceNoMovesFail();
    EXPECT_EQ(MovesLeft(), 20);

    // Only this one setting is overwritten. The level is started again afterwards so that its
    // buttons come up in debug mode.
    engine::ReadJson(*ResourceManager::GetGeneralSettings(), engine::Json::Object({{"_debugMode", true}}));
    Start("gbypg ypgby rrgrb");
    gametool::Tap(gametool::Locate("Debug/Fail", gametool::Reach::Touchable));
    EXPECT_EQ(MovesLeft(), 0);
    Start("gbypg ypgby rrgrb");
    gametool::Tap(gametool::Locate("Debug/Win", gametool::Reach::Touchable));
    EXPECT_TRUE(SessionAssistant::logic->IsComplete());
}
