/*
 * Taps through developer tools by script and checks what they did to the board, the player's
 * progress and the on-screen text. The download tests change the general settings before opening
 * level 10, then place files in the data folder to decide how a tap on GetLevel ends. The overlay
 * and panel tests create the tools from templates and read their labels or the game state.
 */
#include "content/ResourceManager.h"
#include "devtools/bot/Bot.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/LocalServer.h"
#include "gametool/script/Script.h"
#include "server/GameServer.h"
#include "support/BoardTest.h"
#include "support/PlayerTest.h"

#include <filesystem>

using namespace engine;
using testing::HasSubstr;

namespace {

// Both lookups are dereferenced at once, so the root must have a descendant of that name that
// carries a Text.
std::string TextOf(Ref<SceneObject> root, const char* name)
{
    return root->FindDescendant(name)->GetComponent<Text>()->GetText();
}

using LevelDownloadTest = BoardTest;

TEST_F(LevelDownloadTest, ADownloadedBoardIsPlayedAtOnceAndAMissingOneIsReported)
{
    const gametool::LocalServer server;
    ReadJson(*ResourceManager::GetGeneralSettings(), Json::Object({{"_enableBotUI", true},
                                                                   {"serverLevelDesignMode", true},
                                                                   {"_levelDesignMode", true},
                                                                   {"_fueShow", false}}));
    gametool::OpenLevel(10);
    // Nothing has been written for the designer's level 10 yet, so this first tap must end in the
    // failure text, which reads "level download failed:".
    gametool::Play("tap GetLevel\nframes 5");
    EXPECT_THAT(Bot::Instance()->textInfoBox->GetText(), HasSubstr("关卡下载失败："));
    EXPECT_FALSE(Files::Exists(DataFolder() + "/st010.xml"));

    const int widthBefore = Board().field->width;
    // The content of level 11 is stored under the name of level 10. A board one wider than before
    // therefore proves that the downloaded file is being played.
    Files::Write(DataFolder() + "/designers/alpha1/st010.xml",
                 Files::Read(ProjectFolder() + "/assets/leveldesign/MainLevels/st011.xml").value());
    gametool::Play("tap GetLevel\nwait 3");
    EXPECT_EQ(Board().field->width, widthBefore + 1);
}

TEST_F(LevelDownloadTest, ABoardThatCannotBeWrittenIsReportedAndNotPlayed)
{
    const gametool::LocalServer server;
    ReadJson(*ResourceManager::GetGeneralSettings(), Json::Object({{"_enableBotUI", true},
                                                                   {"serverLevelDesignMode", true},
                                                                   {"_levelDesignMode", true},
                                                                   {"_fueShow", false}}));
    gametool::OpenLevel(10);
    const int widthBefore = Board().field->width;
    Files::Write(DataFolder() + "/designers/alpha1/st010.xml",
                 Files::Read(ProjectFolder() + "/assets/leveldesign/MainLevels/st011.xml").value());
    // A folder in the way of the board file.
    std::filesystem::create_directories(DataFolder() + "/st010.xml/x");
    // The source file exists, so it is the write that fails here. The inner folder x also keeps
    // st010.xml from being an empty folder, which a plain remove could clear away.
    gametool::Play("tap GetLevel\nwait 3");
    EXPECT_THAT(Bot::Instance()->textInfoBox->GetText(), HasSubstr("关卡下载失败："));
    EXPECT_EQ(Board().field->width, widthBefore);
}

using OverlayTest = PlayerTest;

TEST_F(OverlayTest, TheConsoleOpensForAllButWarningsAndTheCounterFollowsTheTimeScale)
{
    ReadJson(*ResourceManager::GetGeneralSettings(), Json::Object({{"_debugMode", true}}));
    const auto console = Instantiate(LoadTemplate("devtools/Overlays#Console"));
    const auto speed = Instantiate(LoadTemplate("devtools/Overlays#Speed"));
    RunSeconds(0.6);
    EXPECT_EQ(TextOf(speed, "Fps"), "FPS - 60.00");

    SetLogEchoed(false);
    SetLogEnabled(true);
    // The warning has to come first: once a plain message has opened the window, nothing could
    // show that a warning leaves it closed.
    LogWarning("careful");
    RunFrames();
    EXPECT_FALSE(console->Find("Window")->IsActive());
    Log("plain");
    RunFrames();
    EXPECT_TRUE(console->Find("Window")->IsActive());
    EXPECT_EQ(console->FindDescendant("Content")->Children().back()->GetComponent<Text>()->GetText(), "plain\n");
}

using OverlayFactsTest = EngineTest;

TEST_F(OverlayFactsTest, TheSessionIdIsMaskedBecauseItAuthorisesRequests)
{
    gametool::Play("game\nwait-for scene Match3Scene");
    const std::string session = GameServer::Instance().GetCurrentSessionId();
    // Without a real session id the masking check below would prove nothing.
    ASSERT_NE(session, "UNAUTH");
    const auto facts = Instantiate(LoadTemplate("devtools/Overlays#Facts"));
    RunFrames(2);
    const std::string shown = TextOf(facts, "Row2");
    EXPECT_THAT(shown, testing::StartsWith("UID:"));
    EXPECT_THAT(shown, testing::EndsWith("****"));
    // The closing stars alone are not enough, since they could follow the full id.
    EXPECT_THAT(shown, testing::Not(HasSubstr(session)));
    EXPECT_THAT(TextOf(facts, "Row1"), testing::StartsWith("version:"));
}

using TestPanelTest = PlayerTest;

TEST_F(TestPanelTest, ItSetsACurrencyAndIgnoresALevelThatIsNoNumber)
{
    Instantiate(LoadTemplate("devtools/TestPanel"));
    const int level = Progress().Match3Level, coins = Game().GetCoins();
    // The level field is left as it is, and 77 is typed while no currency is chosen, so neither
    // button may change anything.
    gametool::Play("frames 2\ntap SetLevel\ntap AmountField\ntype 77\ntap SetCurrency");
    EXPECT_EQ(Progress().Match3Level, level);
    EXPECT_EQ(Game().GetCoins(), coins);
    // The amount field still holds 77, so choosing Coins is all that was lacking.
    gametool::Play("tap Currency\ntap text:Coins\ntap SetCurrency");
    EXPECT_EQ(Game().GetCoins(), 77);
}

} // namespace
