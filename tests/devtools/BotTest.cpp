#include "devtools/bot/Bot.h"

#include "content/ResourceManager.h"
#include "devtools/replay/ReplayController.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/InputField.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/script/Script.h"
#include "match3/input/ControlAssistant.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

namespace {

struct BotTest : BoardTest {
    static void SwitchPanelOn(bool loopTest)
    {
        engine::ReadJson(*ResourceManager::GetGeneralSettings(), engine::Json::Object({{"_enableBotUI", true},
                                                                                       {"serverLevelDesignMode", true},
                                                                                       {"_levelLoopTest", loopTest},
                                                                                       {"_enbaleBotDDA", true},
                                                                                       {"_fueShow", false}}));
    }

    static const LevelStat::LevelProgress* LastRun(int level)
    {
        const auto* runs = LevelStat::Instance()->GetDataForLevel(level);
        return runs ? &runs->back() : nullptr;
    }
};

TEST_F(BotTest, ItPrefersTheGoalColourAndNeverALockedMove)
{
    Start("rryr gbpy bbgb", {}, GoalXml(ChipType::ChipRed, 10));
    const BotStrategy strategy;
    auto move = strategy.ChooseMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(std::tuple(move->fromX, move->fromY, move->toX, move->rewards), std::tuple(2, 2, 3, 33));

    ChipAt(3, 2)->SetLockSwap(true);
    move = strategy.ChooseMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->solution->id, ChipType::ChipBlue);

    for (const Ref<Chip>& chip : Board().allChips)
        chip->SetLockSwap(true);
    EXPECT_FALSE(strategy.ChooseMove());
}

TEST_F(BotTest, ItPlaysALevelRecordsTheRunAndStartsOver)
{
    SwitchPanelOn(true);
    gametool::OpenLevel(1);
    gametool::Play("tap Work");
    engine::Time::SetScale(10);
    ASSERT_TRUE(RunUntil([] { return LastRun(1) && LastRun(1)->elapsed == 1; }, 200));
    EXPECT_EQ(LastRun(1)->passed, 1);
    EXPECT_GT(LastRun(1)->moves, 0);
    EXPECT_THAT(Bot::Instance()->textInfoBox->GetText(), testing::StartsWith("[√]"));

    const auto document = LevelStat::LevelProgress::SerializeToJson(*LastRun(1));
    EXPECT_EQ(document["passed"], "1");
    EXPECT_EQ(LevelStat::LevelProgress::SerializeToJson(LevelStat::LevelProgress::DeserializeFromJson(document)),
              document);
}

TEST_F(BotTest, AHopelessLevelGetsTwoGracesAndIsNotPassed)
{
    SwitchPanelOn(true);
    Start("...... ...... ...... ...... ......", {}, MovesXml(2));
    Bot::Instance()->Work();
    engine::Time::SetScale(10);
    ASSERT_TRUE(RunUntil([] { return LastRun(gametool::GuestLevelNumber); }, 200));
    EXPECT_EQ(LastRun(gametool::GuestLevelNumber)->passed, 0);
    EXPECT_EQ(LastRun(gametool::GuestLevelNumber)->moves, 12);
}

TEST_F(BotTest, ARecordReplaysToTheSameBoard)
{
    SwitchPanelOn(false);
    gametool::OpenLevel(2, 77);
    for (int step = 0; step < 3; ++step) {
        auto moves = BotStrategy().ScoredMoves();
        std::erase_if(moves, [](const auto& move) { return move.powerup > 0; });
        Swap({moves.at(0).fromX, moves[0].fromY}, {moves[0].toX, moves[0].toY});
    }
    const std::string played = Picture();
    Bot::Instance()->inputmanualMoves->SetText(Session().manualMoves);

    gametool::Play("tap Load\nwait 3\ntap Auto");
    EXPECT_TRUE(ControlAssistant::IsLocked());
    ASSERT_TRUE(RunUntil([] { return !ReplayController::Instance()->isReplayMode; }, 60));
    EXPECT_EQ(Picture(), played);
    EXPECT_FALSE(ControlAssistant::IsLocked());
}

TEST_F(BotTest, BadRecordsNeverLeaveTheBoardLocked)
{
    Start("rgb gbr rbr");
    ReplayController& replay = *ReplayController::Instance();
    for (const char* malformed : {"", "4|5|6", "x|5|6|", "4|5|6|step1_mvs2_0_34;", "4|5|6|step1_mvs2_soon_3435;"}) {
        EXPECT_EQ(replay.ManualSetData(malformed), 1) << malformed;
        EXPECT_FALSE(replay.isReplayMode);
    }
    for (const char* unplayable : {"4|5|22.5|", "4|5|0|step1_mvs2_0_8889;"}) {
        EXPECT_EQ(replay.ManualSetData(unplayable), 4);
        replay.StartAutoReplay();
        RunSeconds(3);
        EXPECT_FALSE(replay.isReplayModeOn || ControlAssistant::IsLocked()) << unplayable;
    }
}

} // namespace
