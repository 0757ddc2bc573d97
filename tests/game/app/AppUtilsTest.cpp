/*
 * Exercises the small helpers around the app, such as device facts, links, game speed and the log
 * file, with a FakeDevice standing in for the platform. A test changes the fake's fields or a
 * setting and then calls the helper again, so the order of steps within a test matters. Where a
 * value has to outlast the running game, the key-value store is reloaded before it is read back.
 */
#include "game/app/AppUtils.h"

#include "content/ResourceManager.h"
#include "core/app/AndroidUtils.h"
#include "engine/base/Folders.h"
#include "engine/data/KeyValueStore.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "game/app/LogTools.h"
#include "game/settings/GeneralSettings.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"

namespace {

using engine::Files;
using engine::KeyValueStore;

class AppUtilsTest : public EngineTest {
protected:
    FakeDevice& device = platform::Device::Use<FakeDevice>();
};

TEST_F(AppUtilsTest, BadBadgesGiveUsableIndices)
{
    // A part that is missing, unreadable, negative or too large becomes 1: 5_2_3 loses only its
    // first part, and 99999999999 does not fit an int. A written 0 stays 0, and an entirely empty
    // badge gives 0 for all three.
    const std::pair<std::string, std::array<int, 3>> cases[] = {{"2_5_11", {2, 5, 11}}, {"", {0, 0, 0}},
                                                                {"5_2_3", {1, 2, 3}},   {"2", {2, 1, 1}},
                                                                {"x__-4", {1, 1, 1}},   {"0_99999999999_0", {0, 1, 0}}};
    for (const auto& [badge, parts] : cases)
        EXPECT_EQ((std::array{AppUtils::GetClanBadgeCamp(badge), AppUtils::GetClanBadgeBG(badge),
                              AppUtils::GetClanBadgeIcon(badge)}),
                  parts)
            << badge;
}

TEST_F(AppUtilsTest, ADeviceThatKnowsNothingGivesFallbacks)
{
    EXPECT_EQ(AppUtils::IPManager::GetLocalIPAddress(), "192.0.2.7");
    device.addresses.clear();
    EXPECT_EQ(AppUtils::IPManager::GetLocalIPAddress(), "0.0.0.0");
    device.hostName = "phone.local";
    EXPECT_EQ(AppUtils::IPManager::GetLocalIPAddress(), "127.0.0.1");
    device.advertisingId.reset();
    EXPECT_EQ(AppUtils::GetAdvertisingID(), "none");
    EXPECT_EQ(AppUtils::GetAdvertisingId(), "not initialzed");

    EXPECT_EQ(AndroidUtils::GetAndroidOSVersion(), "10.1.2");
    device.info.operatingSystem = "Linux 6.1";
    EXPECT_EQ(AndroidUtils::GetAndroidOSVersion(), "Linux 6.1");
    EXPECT_EQ(AppUtils::GetMobileOSVersion(), "6.1");
}

TEST_F(AppUtilsTest, TheChannelIsAskedForUntilThereIsOne)
{
    device.channel.reset();
    EXPECT_EQ(AppUtils::GetCHN(), "");
    device.channel = "FIRST";
    EXPECT_EQ(AppUtils::GetCHN(), "FIRST");
    // An empty answer is not kept but the first channel found is, so this later change goes
    // unseen.
    device.channel = "SECOND";
    EXPECT_EQ(AppUtils::GetCHN(), "FIRST");
}

TEST_F(AppUtilsTest, TheDeviceIdSurvivesARestart)
{
    const std::string id = AppUtils::GetDeviceId();
    KeyValueStore::Reload();
    EXPECT_EQ(AppUtils::GetDeviceId(), id);
}

TEST_F(AppUtilsTest, OpensLinksAndMail)
{
    AppUtils::OpenLinkInNewTab("https://a.example", true);
    device.packages = {"com.facebook.katana"};
    AppUtils::OpenLinkInNewTab("https://a.example", true);
    AppUtils::SendEmail("a@b.example", "1 + 1", "x&y");
    // Space, plus and ampersand are percent-encoded; a bare ampersand would end the body field of
    // the mailto query.
    EXPECT_THAT(device.opened, testing::ElementsAre("https://a.example", testing::StartsWith("fb://page/"),
                                                    "mailto:a@b.example?subject=1%20%2B%201&body=x%26y"));
}

TEST_F(AppUtilsTest, TheGameSpeedIsStoredOnlyOnceTheGameRuns)
{
    AppUtils::SetTimeScale(2);
    EXPECT_EQ(engine::Time::Scale(), 2);
    EXPECT_FALSE(KeyValueStore::HasKey("gamespeed"));
    const auto game = Make<GameController>();
    AppUtils::SetTimeScale(1.5f);
    KeyValueStore::Reload();
    EXPECT_EQ(KeyValueStore::GetFloat("gamespeed"), 1.5f);
    EXPECT_EQ(game->GameSpeed, 1.5f);
}

TEST_F(AppUtilsTest, ExponentsAreWrittenOut)
{
    // The point moves by the exponent, here five places to the left, and outer spaces go. Text
    // without an exponent comes back as it was, down to the last zero of 1.50.
    EXPECT_EQ(AppUtils::ChangeNumToDecimal(" 1.5E-05 "), "0.000015");
    EXPECT_EQ(AppUtils::ChangeNumToDecimal("-2e3"), "-2000");
    EXPECT_EQ(AppUtils::ChangeNumToDecimal("1.50"), "1.50");
    EXPECT_ANY_THROW(AppUtils::ChangeNumToDecimal("ten"));
}

TEST_F(AppUtilsTest, TheLogFileStartsEmptyAndIsKeptOnlyWhenForced)
{
    engine::SetLogEchoed(false);
    const std::string path = engine::DataFolder() + "/Log.txt";
    for (const bool forced : {false, true}) {
        // Old text goes in on each pass, so a file that was not cleared shows up below. Unforced,
        // the file itself must be gone: an empty one would read as an empty string.
        Files::Write(path, "last run");
        ResourceManager::GetGeneralSettings()->ForceShowLogOnDevice = forced;
        Make<IOSLogs>();
        LogTools::Log("a");
        EXPECT_EQ(engine::IsLogEnabled(), forced);
        EXPECT_EQ(Files::Read(path).value_or("no file"), forced ? "Log:logTools:a\n" : "no file");
    }
}

} // namespace
