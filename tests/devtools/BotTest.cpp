/*
 * Tests the level-testing bot: how its strategy picks moves, how it plays and records levels, how
 * its panel reads typed fields, and how recorded moves are replayed. Boards are written as text,
 * one word for each row from the top down, with x counted from the left and y from the bottom,
 * both from 0. Strategy cases ask BotStrategy directly, while the others switch the panel on
 * before opening a level and then wait with RunUntil. The bot, LevelStat and ReplayController are
 * single shared objects, so loops clear what a round leaves in them.
 */
#include "devtools/bot/Bot.h"

#include "content/ResourceManager.h"
#include "devtools/replay/ReplayController.h"
#include "engine/audio/PlayedSounds.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/InputField.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/script/Script.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "match3/session/SessionAssistant.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

namespace {

struct BotTest : BoardTest {
    // Reads the keys into the live general settings, so a key must be spelled as the settings
    // spell it, odd spellings included. The tests call this before they open a level or start a
    // board.
    static void SwitchPanelOn(bool loopTest)
    {
        engine::ReadJson(*ResourceManager::GetGeneralSettings(), engine::Json::Object({{"_enableBotUI", true},
                                                                                       {"serverLevelDesignMode", true},
                                                                                       {"_levelLoopTest", loopTest},
                                                                                       {"_enbaleBotDDA", true},
                                                                                       {"_fueShow", false}}));
    }

    // Null until the level has a recorded run, so waits can use it as their condition. The pointer
    // leads into LevelStat's own data; the tests fetch it again for each use instead of keeping it
    // across runs.
    static const LevelStat::LevelProgress* LastRun(int level)
    {
        const auto* runs = LevelStat::Instance()->GetDataForLevel(level);
        return runs ? &runs->back() : nullptr;
    }
};

TEST_F(BotTest, ItPrefersTheGoalColourAndNeverALockedMove)
{
    // The top row is r r y r, so swapping x 2 with x 3 at y 2 lines up three reds, the colour of
    // the goal.
    Start("rryr gbpy bbgb", {}, GoalXml(ChipType::ChipRed, 10));
    const BotStrategy strategy;
    auto move = strategy.ChooseMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(std::tuple(move->fromX, move->fromY, move->toX, move->rewards), std::tuple(2, 2, 3, 33));

    // Locking the red chip at the right end takes that swap away. The bottom row b b g b then
    // offers three blues by the same kind of swap, and the bot falls back to them.
    ChipAt(3, 2)->SetLockSwap(true);
    move = strategy.ChooseMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->solution->id, ChipType::ChipBlue);

    for (const Ref<Chip>& chip : Board().allChips)
        chip->SetLockSwap(true);
    // With all chips locked the result is empty, so callers must test it before they read a move.
    EXPECT_FALSE(strategy.ChooseMove());
}

TEST_F(BotTest, ItPlaysALevelRecordsTheRunAndStartsOver)
{
    SwitchPanelOn(true);
    gametool::OpenLevel(1);
    gametool::Play("tap Work");
    engine::Time::SetScale(10);
    // The record can exist before its elapsed field reaches 1, so both are awaited; the first half
    // also guards the null that LastRun returns before any run.
    ASSERT_TRUE(RunUntil([] { return LastRun(1) && LastRun(1)->elapsed == 1; }, 200));
    EXPECT_EQ(LastRun(1)->passed, 1);
    EXPECT_GT(LastRun(1)->moves, 0);
    EXPECT_THAT(Bot::Instance()->textInfoBox->GetText(), testing::StartsWith("[√]"));

    const auto document = LevelStat::LevelProgress::SerializeToJson(*LastRun(1));
    EXPECT_EQ(document["passed"], "1");
    // Compares the documents after a round trip, so a field lost or changed in reading shows up
    // without comparing the structs themselves.
    EXPECT_EQ(LevelStat::LevelProgress::SerializeToJson(LevelStat::LevelProgress::DeserializeFromJson(document)),
              document);
}

TEST_F(BotTest, ALostLevelIsNeverPassedAndGetsTwoGracesUnlessItHasCoins)
{
    SwitchPanelOn(true);
    struct Case {
        std::string goals;
        /// Moves left when a second start is tried.
        int secondStartAt;
        // Moves the finished run must have recorded. The level gives 2; two graces of 5 make 12,
        // while the case with a coin goal gets no grace and stays at 2. The 5 at which the first
        // case starts again can be reached just after a grace, since the level itself begins with
        // 2.
        int moves;
    };
    for (const auto& [goals, secondStartAt, moves] :
         {Case{"", 5, 12}, Case{GoalXml(ChipType::ChipRed, 90) + GoalXml(ChipType::Coin, 1, 2), 1, 2}}) {
        Start("...... ...... ...... ...... ......", {}, MovesXml(2) + goals);
        Bot::Instance()->Work();
        engine::Time::SetScale(10);
        // A second start while the run plays changes nothing, not even how many graces are left.
        ASSERT_TRUE(RunUntil([&] { return MovesLeft() == secondStartAt; }, 100)) << goals;
        Bot::Instance()->Work();
        ASSERT_TRUE(RunUntil([] { return LastRun(gametool::GuestLevelNumber); }, 200));
        EXPECT_EQ(LastRun(gametool::GuestLevelNumber)->passed, 0) << goals;
        EXPECT_EQ(LastRun(gametool::GuestLevelNumber)->moves, moves) << goals;
        // The panel loops its level test, so the bot is stopped first. The record is then removed,
        // or the next case's wait would be met at once by this one's run.
        Bot::Instance()->Stop();
        LevelStat::Instance()->RemoveDataForLevel(gametool::GuestLevelNumber);
    }
}

TEST_F(BotTest, AReloadDuringARunLetsWorkStartAgain)
{
    SwitchPanelOn(true);
    Start("...... ...... ...... ...... ......", {}, MovesXml(30));
    Bot& bot = *Bot::Instance();
    bot.Work();
    engine::Time::SetScale(10);
    // Fewer than 29 of 30 moves left means that at least two have been spent, so the reload falls
    // in the middle of a run.
    ASSERT_TRUE(RunUntil([] { return MovesLeft() < 29; }, 100));
    bot.ReloadLevel();
    EXPECT_FALSE(bot.isRunning);
    const int before = MovesLeft();
    // Work is not called here again; the run must resume by itself after the reload and bring the
    // count at least two below the one read just before.
    ASSERT_TRUE(RunUntil([&] { return bot.isRunning && MovesLeft() < before - 1; }, 100));
}

TEST_F(BotTest, PanelFieldsWithoutANumberChangeNothing)
{
    SwitchPanelOn(false);
    gametool::OpenLevel(3);
    Bot& bot = *Bot::Instance();
    EXPECT_EQ(bot.textInfoBox->GetText(), "Kelp Games:: Level Testing. L-3");
    // A value above the range is limited, not refused: 50 becomes 20, and the field is rewritten
    // to show it.
    bot.timeScaleTextBox->SetText("50");
    bot.SetTimeScale();
    EXPECT_EQ(bot.timeScaleTextBox->GetText(), "20");
    EXPECT_EQ(engine::Time::Scale(), 20);

    // Nothing typed, no digits, and a number with a letter behind it. The last matters because a
    // parser such as std::stoi would accept 7x as 7.
    for (const char* typed : {"", "abc", "7x"}) {
        bot.timeScaleTextBox->SetText(typed);
        bot.SetTimeScale();
        EXPECT_EQ(bot.TimeScaler, 20) << typed;
        bot.LoopsText->SetText(typed);
        bot.RunAllLevelAfterThisLevel();
        EXPECT_EQ(bot.Loops, 5) << typed;
        bot.jumpToTextBox->SetText(typed);
        bot.JumpToLevel();
        bot.OnClickNextLevel();
        // A load started by mistake needs time to show, so the level number is read after a
        // second; it must still be 3 and not 4 or 7.
        RunSeconds(1);
        EXPECT_EQ(LevelLoadController::loadedLevelNum, 3) << typed;
    }
    bot.jumpToTextBox->SetText("5");
    // Next counts from the number in the field and not from the loaded level: with 3 loaded and 5
    // typed it goes to 6.
    bot.OnClickNextLevel();
    ASSERT_TRUE(RunUntil([] { return LevelLoadController::loadedLevelNum == 6; }));
    EXPECT_EQ(engine::KeyValueStore::GetInt("lastLevel"), 6);
}

TEST_F(BotTest, ALevelThatThePanelJumpsToIsShownAndHandedOver)
{
    SwitchPanelOn(false);
    gametool::OpenLevel(3);
    Bot& bot = *Bot::Instance();
    // The level number alone does not prove that the level is ready, so the field must also be in
    // view, the session playing and the player's input unlocked.
    const auto shown = [](int level) {
        return LevelLoadController::loadedLevelNum == level && FieldCamera::Instance()->IsFieldShown() &&
               SessionAssistant::IsPlaying() && !ControlAssistant::IsLocked();
    };
    ASSERT_TRUE(RunUntil([&] { return shown(3); }, 30));
    bot.jumpToTextBox->SetText("5");
    bot.JumpToLevel();
    EXPECT_TRUE(RunUntil([&] { return shown(5); }, 30)) << "jump";
    bot.OnClickNextLevel();
    EXPECT_TRUE(RunUntil([&] { return shown(6); }, 30)) << "next";
}

TEST_F(BotTest, ASplashWithABombIsWorthNothing)
{
    Start("gbyrg byrgb ygbyr rS-br", {{'S', R"(epdType="6" tile="4")"}});
    // The solution is built by hand and marked as a bomb swap, so the scoring is tested without
    // depending on the search to find such a move.
    Solution blast;
    blast.isBombSwap = true;
    const auto move = BotStrategy::CalMovesAffectedSlots({1, 0, 2, 0, blast, 7, 1});
    EXPECT_TRUE(move.solution->slots.empty());
    EXPECT_EQ(move.solution->count, 0);
    EXPECT_EQ(move.rewards, 0);
}

TEST_F(BotTest, AMatchBesideABlockBeatsAnEqualOneElsewhere)
{
    // Three swaps make three of a kind that no goal asks for; the one in the middle row hits the box above it.
    Start("bpgyBp ygbppb rrgrby", {{'B', R"(box="BOX_EMPTY" bx_lvl="2")"}}, GoalXml(ChipType::Grass, 1));
    // Swapping (5,1) with (5,2) turns the middle row into y g b p p p, and the box at (4,2) lies
    // right above the p at (4,1). The rivals are three reds in the bottom row and three greens in
    // the column at x 2, neither beside the box.
    const auto move = BotStrategy().ChooseMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(std::tuple(move->fromX, move->fromY, move->toX, move->toY), std::tuple(5, 1, 5, 2));
}

TEST_F(BotTest, ALampIsMovedOffAWallOntoAWayDown)
{
    // Swapping the lamp sideways with the green chip beside it makes three greens and takes the lamp off the wall.
    for (const bool wall : {true, false}) {
        // The top row g L g g becomes L g g g, so the lamp goes from x 1 to x 0. The setting under
        // the lamp's first place is written as true or false from the loop variable; all else is
        // equal in both rounds.
        Start("gLgg bWyr yrby", {{'L', R"(tile="7")"}, {'W', fmt::format(R"(tile="4" wt="{}")", wall)}},
              GoalXml(ChipType::Lamp, 1));
        const auto moves = BotStrategy().ScoredMoves();
        // The search may list the swap from either end, so the smaller x is compared: it is 0 for
        // 0 to 1 as well as for 1 to 0.
        const auto lampMove = std::ranges::find_if(moves, [](const auto& move) {
            return move.fromY == 2 && move.toY == 2 && std::min(move.fromX, move.toX) == 0;
        });
        ASSERT_NE(lampMove, moves.end());
        // The same swap must reach 500 with the wall and stay below it without, so the bonus is
        // shown to come from leaving the wall and not from the three greens.
        EXPECT_EQ(lampMove->rewards >= 500, wall);
    }
}

TEST_F(BotTest, ARecordReplaysToTheSameBoardAndGoals)
{
    SwitchPanelOn(false);
    // The crush sound draws from the level's stream too, as the mix buffer's timer admits it, and its draws interleave
    // with the refill's by timing; so a record whose cascades meet those moments may replay to another board.
    for (const int level : {1, 3, 4, 5, 7, 10}) {
        gametool::OpenLevel(level, 77 + level);
        // The player's pauses differ from move to move, and the replay keeps them only roughly.
        for (int step = 0; step < 4; ++step) {
            auto moves = BotStrategy().ScoredMoves();
            // Moves that use a powerup are left out, and at(0) below throws if no plain move
            // remains instead of reading past the end.
            std::erase_if(moves, [](const auto& move) { return move.powerup > 0; });
            Swap({moves.at(0).fromX, moves[0].fromY}, {moves[0].toX, moves[0].toY});
            RunSeconds(0.3 * step);
        }
        // The board is described at rest, here and after the replay, because a text taken during a
        // cascade would depend on the moment.
        ASSERT_TRUE(gametool::WaitForRest());
        const std::string played = gametool::DescribeBoard();
        Bot::Instance()->inputmanualMoves->SetText(Session().manualMoves);

        gametool::Play("tap Load\nwait 3\ntap Auto");
        // The player's input is locked for as long as the automatic replay runs, and must be free
        // again once it has ended.
        EXPECT_TRUE(ControlAssistant::IsLocked());
        ASSERT_TRUE(RunUntil([] { return !ReplayController::Instance()->isReplayMode; }, 60)) << level;
        ASSERT_TRUE(gametool::WaitForRest());
        EXPECT_EQ(gametool::DescribeBoard(), played) << level;
        EXPECT_FALSE(ControlAssistant::IsLocked());
    }
}

TEST_F(BotTest, AStepReplayPlaysOneMovePerPressAndEndsWithTheGoalSound)
{
    SwitchPanelOn(false);
    gametool::OpenLevel(1, 78);
    int movesAfterOne = 0;
    for (int step = 0; step < 2; ++step) {
        const auto move = BotStrategy().ChooseMove();
        ASSERT_TRUE(move);
        Swap({move->fromX, move->fromY}, {move->toX, move->toY});
        ASSERT_TRUE(gametool::WaitForRest());
        // Keeps the moves left after the first swap, the count that the board must show again
        // after a single replayed step.
        movesAfterOne = step == 0 ? MovesLeft() : movesAfterOne;
    }
    // A long pause, which only an automatic replay would shorten, and the empty entry after the last ";".
    const std::vector<std::string> parts = engine::Split(Session().manualMoves, '|');
    std::vector<std::string> entries = engine::SplitNonEmpty(parts.at(3), ";");
    ASSERT_EQ(entries.size(), 2u);
    // The digits behind the last underscore hold the swap: 3435 means from (3,4) to (3,5), which
    // the panel shows as (3,4),(3,5).
    const std::string second = entries[1].substr(entries[1].rfind('_') + 1);
    // Puts the record together again with another pause. The search from position 6 passes the
    // underscore after a word like step1 and finds the next one, so step1_mvs2_0_3435 becomes
    // step1_mvs2_7000_3435. It relies on a step number of one digit.
    Bot::Instance()->inputmanualMoves->SetText(parts[0] + "|" + parts[1] + "|" + parts[2] + "|" + entries[0] + ";" +
                                               entries[1].substr(0, entries[1].find('_', 6) + 1) + "7000_" + second +
                                               ";");
    gametool::Play("tap Load\nwait 3\ntap FirstStep\nwait 3");
    EXPECT_EQ(Bot::Instance()->inputNextMoves->GetText(),
              fmt::format("({},{}),({},{})", second[0], second[1], second[2], second[3]));
    // Between two presses the board belongs to the player again; just one move has been replayed,
    // so the count matches the one kept above.
    EXPECT_FALSE(ControlAssistant::IsLocked());
    EXPECT_EQ(MovesLeft(), movesAfterOne);

    // Empties the list of sounds, so that the goal sound found below must have been played by the
    // second step.
    engine::PlayedSounds::Take();
    gametool::Play("tap NextStep\nwait 4");
    EXPECT_FALSE(ReplayController::Instance()->isReplayMode);
    EXPECT_FALSE(ControlAssistant::IsLocked());
    EXPECT_THAT(engine::PlayedSounds::Take(), testing::Contains("AllGoalsComplete"));
}

TEST_F(BotTest, BadRecordsNeverLeaveTheBoardLocked)
{
    Start("rgb gbr rbr");
    ReplayController& replay = *ReplayController::Instance();
    // In turn: nothing at all, too few parts, a first part that is no number, a swap of two digits
    // instead of four, and a word where the pause should stand.
    for (const char* malformed : {"", "4|5|6", "x|5|6|", "4|5|6|step1_mvs2_0_34;", "4|5|6|step1_mvs2_soon_3435;"}) {
        EXPECT_EQ(replay.ManualSetData(malformed), 1) << malformed;
        EXPECT_FALSE(replay.isReplayMode);
    }
    // These pass the reading of the format, hence the different result, but cannot be played: the
    // first holds no moves, and 8889 means (8,8) to (8,9) on a board of 3 by 3. Starting them must
    // end the replay and release the lock within 3 seconds.
    for (const char* unplayable : {"4|5|22.5|", "4|5|0|step1_mvs2_0_8889;"}) {
        EXPECT_EQ(replay.ManualSetData(unplayable), 4);
        replay.StartAutoReplay();
        RunSeconds(3);
        EXPECT_FALSE(replay.isReplayModeOn || ControlAssistant::IsLocked()) << unplayable;
    }
}

} // namespace
