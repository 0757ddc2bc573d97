/*
 * Checks the shipped settings and the lookups built on them. The first test reads the assets as
 * they stand. The next two change the settings object that ResourceManager hands out and expect
 * URLs, switches and account keys to follow at once. The last fills a GameSettings of its own, so
 * its rows don't depend on shipped values.
 */
#include "content/ResourceManager.h"
#include "core/KelpConstants.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "server/ConstantsNetwork.h"
#include "support/EngineTest.h"

namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, TheShippedSettingsLetAGameBePlayed)
{
    const auto general = ResourceManager::GetGeneralSettings();
    const auto game = ResourceManager::GetGameSettings();
    for (const Environment server : engine::EnumValues<Environment>())
        EXPECT_THAT(general->GetBaseURL(server), testing::EndsWith("/"));
    EXPECT_EQ(general->abBaseUrls.size(), general->serverBaseUrls.size());
    EXPECT_GT(general->GetBuildNumber(), 0);
    EXPECT_FALSE(general->DebugMode() || general->EnableLevelLoopTest() || general->EnableGodFinger());
    EXPECT_EQ(general->AbLevels.size(), general->AbBundleResourceNames.size());

    const int levels = game->GetMaxMatch3Level(Match3Type::Default, "");
    EXPECT_GT(levels, 0);
    // Strictly below: with 60 levels and 10 read ahead, the first entry must be at least 71, or a
    // player near the end would wait for a level bundle.
    EXPECT_LT(levels + general->ABLoadForwardNum, general->AbLevels.at(0)) << "shipped levels need no download";
    ASSERT_GE(game->failDeals.size(), 2u);
    for (const auto& deal : game->failDeals)
        EXPECT_TRUE(deal.moves > 0 && deal.time > 0);
    EXPECT_EQ(KelpConstants::Deployment().PPCake.size(), 16u);
}

TEST_F(SettingsTest, AServerGivenWithOrWithoutItsLastSlashIsOneBaseForEveryRequest)
{
    // Fetched before UseServer runs, so the loop also shows that the change reaches an object
    // already held.
    const auto general = ResourceManager::GetGeneralSettings();
    for (const std::string given : {"http://127.0.0.1:4100", "http://127.0.0.1:4100/"}) {
        ConstantsNetwork::UseServer(given);
        for (const Environment server : engine::EnumValues<Environment>())
            EXPECT_EQ(general->GetBaseURL(server), server == Environment::LocalhostLevelTestServer
                                                       ? "http://127.0.0.1:4100/test/"
                                                       : "http://127.0.0.1:4100/")
                << given;
        EXPECT_THAT(general->abBaseUrls, testing::Each(std::string("http://127.0.0.1:4100/ab/"))) << given;
    }
}

TEST_F(SettingsTest, ProductionIgnoresLocalDebugSwitchesAndHasItsOwnAccountKeys)
{
    const auto general = ResourceManager::GetGeneralSettings();
    general->_debugMode = general->_enableBotUI = general->serverLevelDesignMode = true;
    EXPECT_TRUE(general->DebugMode() && general->EnableBotUI());
    EXPECT_EQ(KelpConstants::GetKeyGameToken(), "game_token");
    // The key's name is worked out at each call from the current environment, so the same call now
    // gives the prefixed one.
    general->environment = Environment::Production;
    EXPECT_FALSE(general->DebugMode() || general->EnableBotUI());
    EXPECT_EQ(KelpConstants::GetKeyGameToken(), "p_game_token");
    // Unlike the local switches, this one still turns debug mode on in production.
    general->serverDebugMode = true;
    EXPECT_TRUE(general->DebugMode());
}

TEST_F(SettingsTest, TablesAnswerWithTheFirstFittingRowOrZero)
{
    GameSettings game;
    // Row order matters: 4000 reaches both thresholds and takes the first, 30. A threshold
    // includes its own value, so 600 gives 10 and 599 fits no row.
    game.speedUpPrices = {{3600, 30}, {600, 10}};
    EXPECT_EQ(game.GetSpeedUpPrice(4000), 30);
    EXPECT_EQ(game.GetSpeedUpPrice(600), 10);
    EXPECT_EQ(game.GetSpeedUpPrice(599), 0);
    game.AddMaxMatch3Level(Match3Type::Event, "spring", 5);
    EXPECT_EQ(game.GetMaxMatch3Level(Match3Type::Event, "spring"), 5);
    EXPECT_EQ(game.GetMaxMatch3Level(Match3Type::Event, "autumn"), 0);
}

} // namespace
