#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Zip.h"
#include "engine/net/Network.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/SceneLoader.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/LocalServer.h"
#include "gametool/script/Script.h"
#include "platform/Attribution.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <thread>

using namespace engine;

namespace {

using RealClock = std::chrono::steady_clock;

/// The whole start, from the splash scene, against a local server.
class StartUpTest : public EngineTest {
protected:
    static void StartGame()
    {
        CreateStartUpManagers();
        Scenes::Load(SceneLoader::SplashFile);
    }
    static bool InTown() { return GameController::HasInstance() && Scenes::IsLoaded(SceneLoader::Town); }
    static bool InLevel() { return Scenes::IsLoaded(SceneLoader::Level); }
    static bool SaysTheConnectionWasLost()
    {
        const Ref<UIBaseWindow> popup = UIMainController::Instance()->GetWindow(UIConstants::POPUP_LOST_CONNECTION);
        if (!popup || !popup->IsWindowCompletelyOpen())
            return false;
        gametool::Play("expect text \"The connection was lost while loading.\" LostConnection");
        return true;
    }

    gametool::LocalServer server;
};

TEST_F(StartUpTest, ANewPlayerWaitsForTheServerAndGoesOnWhenItComesBack)
{
    server.Stop();
    StartGame();
    // The attribution service starts once the login has been given up for now, not before.
    RunSeconds(2);
    EXPECT_FALSE(platform::Attribution::Current().IsStarted());
    RunSeconds(1.5);
    EXPECT_TRUE(platform::Attribution::Current().IsStarted());
    RunSeconds(20);
    EXPECT_FALSE(InTown());
    EXPECT_TRUE(UIMainController::Instance()->GetWindow(UIConstants::WINDOW_SCENE_LOADING_SCREEN)->IsWindowVisible());
    EXPECT_TRUE(SaysTheConnectionWasLost());

    // The client's own retries find it again, and the popup goes; the first level follows the town.
    server.Restart();
    ASSERT_TRUE(RunUntil(InLevel, 180));
    EXPECT_TRUE(InTown());
    EXPECT_EQ(SceneLoader::Instance()->CurrentSceneName, SceneLoader::Level);
    EXPECT_FALSE(UIMainController::Instance()->GetWindow(UIConstants::POPUP_LOST_CONNECTION)->IsWindowVisible());
}

TEST_F(StartUpTest, AnAnsweredLoginStartsTheAttributionServiceBeforeTheWatchdogWould)
{
    StartGame();
    RunFrames();
    EXPECT_FALSE(platform::Attribution::Current().IsStarted());
    EXPECT_TRUE(RunUntil([] { return platform::Attribution::Current().IsStarted(); }, 2.5));
}

TEST_F(StartUpTest, AChoiceOfSavesHoldsTheOfflineStartAndTheServerHasItsWholePatienceAfterIt)
{
    server.Stop();
    StartGame();
    const auto started = [] { return platform::Attribution::Current().IsStarted(); };
    ASSERT_TRUE(RunUntil([] { return UIMainController::HasInstance(); }, 1));
    const auto resolver = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::POPUP_SAVES_RESOLVER);
    ASSERT_TRUE(resolver);
    resolver->OpenWindow();
    RunSeconds(6);
    EXPECT_FALSE(started());

    resolver->CloseWindow();
    RunSeconds(2.5);
    EXPECT_FALSE(started());
    EXPECT_TRUE(RunUntil(started, 1.5));
}

/// A new player's start behind a server that lets the test choose how it answers each login.
class FirstLoginTest : public StartUpTest {
protected:
    enum class Login { Refused, Silent, Trickling, Answered };

    FirstLoginTest()
    {
        relay.Route("*", [this](const LoopbackServer::Request& request) {
            if (request.path != "/v2/link.login")
                return LoopbackServer::Relay(request, server.Url());
            ++logins;
            switch (login.load()) {
            case Login::Refused: return LoopbackServer::Response{.body = "{}", .dropAfter = 0};
            case Login::Silent: return LoopbackServer::Response{.body = "{\"status\":\"ok\"}", .stallAfter = 0};
            case Login::Trickling:
                return LoopbackServer::Response{.body = std::string(400, ' '), .trickleSeconds = TrickleSeconds};
            case Login::Answered: break;
            }
            return LoopbackServer::Relay(request, server.Url());
        });
        gametool::LocalServer::Use(relay.Url());
        // Frames do not wait for a request that has gone quiet, so the game's clock moves on as a player's does.
        Network::SetLoopbackPatience(0);
    }

    static constexpr double TrickleSeconds = 0.5;

    LoopbackServer relay;
    std::atomic<Login> login = Login::Answered;
    std::atomic<int> logins = 0;
};

TEST_F(FirstLoginTest, ALoginThatTricklesFailsWhenItHasTakenTooLongInAllAndSaysSo)
{
    constexpr float TotalLimit = 6;
    // The stall limit is far above the trickle's pauses, so only the whole length can end the login.
    Network::SetTimeouts(1, 4 * TrickleSeconds, TotalLimit);
    login = Login::Trickling;
    const auto start = RealClock::now();
    StartGame();
    ASSERT_TRUE(RunInRealTimeUntil(SaysTheConnectionWasLost, TotalLimit * 2.5)) << "no connection popup";
    EXPECT_GE(std::chrono::duration<double>(RealClock::now() - start).count(), TotalLimit * 0.9);
    gametool::Play("expect text \"Try again\" LostConnection");
    EXPECT_FALSE(InTown());
}

TEST_F(FirstLoginTest, TryingAgainSupersedesALoginThatStillWaitsAndItsLateAnswerChangesNothing)
{
    // The login that the player supersedes would wait this long for the silent server.
    constexpr float StallLimit = 60;
    Network::SetTimeouts(1, StallLimit);
    login = Login::Refused;
    StartGame();
    // The refused login and the next try reach the relay in real time too.
    ASSERT_TRUE(RunInRealTimeUntil(SaysTheConnectionWasLost, 60)) << "no connection popup";
    // The client's own next try meets a silent server and waits.
    login = Login::Silent;
    const int refused = logins;
    ASSERT_TRUE(RunInRealTimeUntil([&] { return logins > refused; }, 60));
    RunFrames(3);

    login = Login::Answered;
    const auto failures = std::make_shared<int>();
    GameServer::Instance().LoginFailed.Add([failures] { ++*failures; });
    const int before = logins;
    const auto tap = RealClock::now();
    gametool::Play("tap LostConnection/Panel/Buttons/Accept");
    // The retried login and the level's loading take real time, which a loaded machine stretches.
    ASSERT_TRUE(RunInRealTimeUntil(InLevel, 60)) << "the retry waited for the superseded login";
    EXPECT_LT(std::chrono::duration<double>(RealClock::now() - tap).count(), StallLimit / 2);
    EXPECT_EQ(logins, before + 1);

    // The silent server speaks at last; the superseded login was let go and is not heard.
    relay.Resume();
    RunSeconds(30);
    EXPECT_EQ(*failures, 0);
    EXPECT_EQ(logins, before + 1);
    EXPECT_EQ(GameServer::Instance().GetAccount()->LinkingState, AccountLinkingState::Linked);
    EXPECT_TRUE(GameServer::Instance().IsOnline());
    EXPECT_FALSE(UIMainController::Instance()->GetWindow(UIConstants::POPUP_LOST_CONNECTION)->IsWindowVisible());
}

enum class Fault { Offline, Down, Error500, Garbage, Truncated, Silent, NoAccount };

struct FirstStartCase {
    /// The start of the paths that go wrong.
    const char* path;
    Fault fault;
};

/// A new player's first start while one request goes wrong in one way, until the server mends itself.
class FirstStartFaultsTest : public StartUpTest, public testing::WithParamInterface<FirstStartCase> {
protected:
    static LoopbackServer::Response Broken(Fault fault)
    {
        switch (fault) {
        case Fault::Down: return {.body = "{}", .dropAfter = 0};
        case Fault::Error500: return {"{\"status\":\"ok\"}", 500};
        case Fault::Garbage: return {"<html><body>gateway"};
        case Fault::Truncated: return {.body = "{\"status\":\"ok\",\"data\":{\"usertag\":\"", .dropAfter = 12};
        // Accepted, and then nothing.
        case Fault::Silent: return {.body = "{\"status\":\"ok\"}", .stallAfter = 0};
        case Fault::NoAccount: return {"{\"status\":\"ok\"}"};
        case Fault::Offline: break;
        }
        return {};
    }

    LoopbackServer relay;
    std::atomic<bool> broken = true;
    std::atomic<int> faults = 0;
};

TEST_P(FirstStartFaultsTest, ThePlayerSeesWhyAndGoesOnIntoTheFirstLevelOnceTheServerAnswers)
{
    const FirstStartCase failing = GetParam();
    relay.Route("*", [this, failing](const LoopbackServer::Request& request) {
        if (!broken || !request.path.starts_with(failing.path))
            return LoopbackServer::Relay(request, server.Url());
        ++faults;
        return Broken(failing.fault);
    });
    gametool::LocalServer::Use(relay.Url());
    // Real seconds, short ones, while the game's clock stands still for the silent request.
    Network::SetTimeouts(1, 2);
    Network::SetReachable(failing.fault != Fault::Offline);
    StartGame();

    const bool withoutAccount = failing.path == std::string_view("/v2/link.login");
    if (withoutAccount) {
        ASSERT_TRUE(RunUntil(SaysTheConnectionWasLost, 300)) << "no connection popup";
        EXPECT_FALSE(InTown());
        // Trying again while the fault lasts says so again.
        gametool::Play("tap LostConnection/Panel/Buttons/Accept");
        ASSERT_TRUE(RunUntil(SaysTheConnectionWasLost, 300)) << "no connection popup after a retry";
    } else {
        // Once logged in, a request that fails or times out only costs its own step.
        EXPECT_TRUE(RunUntil(InLevel, 300)) << "stuck on a failing request";
    }
    EXPECT_GT(faults + (failing.fault == Fault::Offline), 0) << "the request never went out";

    broken = false;
    relay.Resume();
    Network::SetReachable(true);
    if (withoutAccount)
        gametool::Play("tap LostConnection/Panel/Buttons/Accept");
    ASSERT_TRUE(RunUntil(InLevel, 120)) << "no first level after the server came back";
    EXPECT_FALSE(GameServer::Instance().GetAccount()->Token.empty());
}

std::string NameOf(const testing::TestParamInfo<FirstStartCase>& info)
{
    constexpr const char* faultNames[] = {"Offline", "Down", "Error500", "Garbage", "Truncated", "Silent", "NoAccount"};
    std::string path = info.param.path;
    std::erase_if(path, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return path.substr(2) + "_" + faultNames[static_cast<int>(info.param.fault)];
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, FirstStartFaultsTest,
    testing::Values(FirstStartCase{"/v2/link.login", Fault::Offline}, FirstStartCase{"/v2/link.login", Fault::Down},
                    FirstStartCase{"/v2/link.login", Fault::Error500}, FirstStartCase{"/v2/link.login", Fault::Garbage},
                    FirstStartCase{"/v2/link.login", Fault::Truncated}, FirstStartCase{"/v2/link.login", Fault::Silent},
                    FirstStartCase{"/v2/link.login", Fault::NoAccount}, FirstStartCase{"/v2/state.load", Fault::Silent},
                    FirstStartCase{"/v2/versions", Fault::Silent}, FirstStartCase{"/v2/bundles/", Fault::Silent}),
    NameOf);

/// A player far enough along that the start must first fetch the bundle of their levels, which only the server has.
class ForcedDownloadTest : public StartUpTest {
protected:
    static constexpr int Reached = 20;

    ForcedDownloadTest()
    {
        GeneralSettings& general = *ResourceManager::GetGeneralSettings();
        general.AbLevels = {Reached};
        general.AbBundleResourceNames = {"Levels1"};
        SaveUserData save;
        save.progressData.Match3Level = save.progressData.MaxMatch3Level = Reached;
        save.userData.loginCount = 1;
        LocalStorage::WriteLocalSaves(save);
        // The list that an earlier start kept.
        const std::string list = fmt::format("bundles_{}.json", general.MajorBundleVersionInt());
        Files::Write(DataFolder() + "/" + list,
                     Files::Read(ProjectFolder() + "/assets/BundlesJson/android/" + list).value_or(""));
        relay.Route("*", [this](const LoopbackServer::Request& request) {
            if (request.path.starts_with("/v2/link.login"))
                return LoopbackServer::Response{.body = "{}", .dropAfter = 0};
            if (!request.path.starts_with("/v2-bundles/"))
                return LoopbackServer::Relay(request, server.Url());
            // Not a byte, not even a status line, for far longer than the client waits.
            for (const auto end = RealClock::now() + std::chrono::seconds(5); silent && RealClock::now() < end;)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (silent)
                return LoopbackServer::Response{.body = "{}", .dropAfter = 0};
            if (request.path.ends_with("/levels1.bundle"))
                return LoopbackServer::Response{.body = levels};
            return LoopbackServer::Relay(request, server.Url());
        });
        gametool::LocalServer::Use(relay.Url());
    }

    const std::string levels = WriteZip({{"leveldesign/MainLevels/st101.xml", "<level/>"}});
    LoopbackServer relay;
    std::atomic<bool> silent = true;
};

TEST_F(ForcedDownloadTest, ASilentServerEndsInTheConnectionNoticeAndTryingAgainGoesOn)
{
    // Real seconds, short ones; frames do not wait for the silent request, as a player's do not.
    Network::SetTimeouts(1, 2);
    Network::SetLoopbackPatience(0);
    StartGame();
    const auto noticed = [] {
        const Ref<UIBaseWindow> popup = UIMainController::Instance()->GetWindow(UIConstants::POPUP_LOST_CONNECTION);
        return popup && popup->IsWindowCompletelyOpen();
    };
    ASSERT_TRUE(RunUntil(noticed, 300)) << "the bar stands still without a word";
    gametool::Play("expect text \"Try again\" LostConnection");
    EXPECT_FALSE(InTown());

    silent = false;
    gametool::Play("tap LostConnection/Panel/Buttons/Accept");
    // The download that Try again sends takes real time, which a loaded machine stretches.
    ASSERT_TRUE(RunInRealTimeUntil(InTown, 60)) << "trying again did not go on";
    EXPECT_TRUE(AssetBundlesLoader::Instance()->IsAssetBundleLoaded("levels1"));
}

} // namespace
