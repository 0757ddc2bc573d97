// A returning player starts the game while one request of the start or of saving goes wrong in one way, until the
// server mends itself.

#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "gametool/LocalServer.h"
#include "gametool/script/Script.h"
#include "gametool/script/Targets.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "ui/windows/UIMainController.h"

extern char** environ;

using namespace engine;

namespace {

enum class Fault { Down, Slow, Error500, Garbage, Empty, TokenExpire, Trickle };

struct Case {
    /// The start of the paths that go wrong.
    const char* path;
    Fault fault;
};

constexpr double FaultSeconds = 12;
constexpr int SavedCoins = 777, LaterCoins = 888;

LoopbackServer::Response Broken(Fault fault)
{
    switch (fault) {
    case Fault::Down: return {.body = "{}", .dropAfter = 0};
    case Fault::Error500: return {"{\"status\":\"ok\"}", 500};
    case Fault::Garbage: return {"<html><body>gateway"};
    case Fault::Empty: return {""};
    case Fault::TokenExpire: return {R"({"status":"tokenexpire"})"};
    case Fault::Slow:
    case Fault::Trickle: break;
    }
    return {};
}

class ServerFaultsTest : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    /// A first start in a process of its own, which makes the account and leaves the coins in the save.
    static void PlayFirstStart()
    {
        const std::string script = DataFolder() + "/first.play";
        Files::Write(script, fmt::format("game\nwait-for scene Match3Scene\nown {} coins\nquit\n", SavedCoins))
            .OrThrow();
        const std::string program = ProgramFolder() + "/gametool", data = DataFolder();
        const char* arguments[] = {program.c_str(), "run", "--data", data.c_str(), script.c_str(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first start failed";
    }

    static bool IsVisible(const char* window)
    {
        const Ref<UIBaseWindow> found = UIMainController::Instance()->GetWindow(window);
        return found && found->IsWindowVisible();
    }
    static bool PlayButtonShows() { return !gametool::FindObjects("SceneLoadingScreen/Buttons/Play").empty(); }

    /// What the server keeps for the player.
    int StoredCoins() const
    {
        const std::string body = "{}";
        const HttpRequest request = HttpRequest::Post(server->Url() + "v2/state.load", body);
        request.SetHeader("Authorization", "Bearer " + GameServer::Instance().GetAccount()->Token).Send();
        // On a busy machine the answer can take longer than a frame holds up for it.
        RunInRealTimeUntil([&] { return request.IsDone(); }, 10);
        const Json state = Json::TryParse(request.Body()).value_or(Json())["data"]["state"];
        auto save = TryParseJson<SaveUserData>(state.Dump());
        return save && state.IsObject() ? save->progressData.GetCurrency(SoftCurrencyType::Coins) : -1;
    }

    void Mend()
    {
        broken = false;
        relay.Resume();
    }

    std::unique_ptr<gametool::LocalServer> server;
    LoopbackServer relay;
    std::atomic<bool> broken = true;
    std::atomic<int> faults = 0;
};

TEST_P(ServerFaultsTest, TheGameGoesOnRecoversAndKeepsTheProgress)
{
    PlayFirstStart();
    server = std::make_unique<gametool::LocalServer>();
    const Case failing = GetParam();
    relay.Route("*", [this, failing](const LoopbackServer::Request& request) {
        if (!broken || !request.path.starts_with(failing.path))
            return LoopbackServer::Relay(request, server->Url());
        ++faults;
        if (failing.fault != Fault::Slow && failing.fault != Fault::Trickle)
            return Broken(failing.fault);
        // The answer itself, late, or a byte at a time: a line that never falls silent, and never ends.
        LoopbackServer::Response late = LoopbackServer::Relay(request, server->Url());
        if (failing.fault == Fault::Slow)
            late.stallAfter = 0;
        else
            late.trickleSeconds = 0.5;
        return late;
    });
    // A stalled answer lets the clock go on, as it does for a player.
    Network::SetLoopbackPatience(0.2f);
    gametool::Play("game --server " + relay.Url());

    RunSeconds(FaultSeconds);
    EXPECT_GT(faults, 0) << "the request never went out";
    // A player who has played before goes on offline when a step of the start has not been answered within three
    // seconds: the login, the save's reconciliation, the version check or the bundle list. A bundle list that is no
    // list says so, and offers to download it again.
    if (failing.path != std::string_view("/v2/state.save"))
        EXPECT_TRUE(PlayButtonShows() || IsVisible("LostConnection")) << "still waiting for the server";
    Mend();
    ASSERT_TRUE(RunUntil([] { return PlayButtonShows() || IsVisible("LostConnection"); }, 120))
        << "neither the play button nor the connection popup";
    if (IsVisible("LostConnection"))
        gametool::Play("tap LostConnection/Panel/Buttons/Accept");
    ASSERT_TRUE(RunUntil(PlayButtonShows, 120)) << "no play button after the server came back";

    gametool::Play("tap SceneLoadingScreen/Buttons/Play\nwait-for window GameUI");
    EXPECT_EQ(GameController::Instance()->GetCoins(), SavedCoins);

    // Online again, the next save reaches the server.
    ASSERT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 400)) << "never online again";
    gametool::Play(fmt::format("own {} coins", LaterCoins));
    StorageController::Instance()->SaveAll(false);
    EXPECT_TRUE(RunInRealTimeUntil([&] { return StoredCoins() == LaterCoins; }, 30));
}

/// Changes every byte of the file.
void Damage(const std::string& path)
{
    std::string damaged = Files::Read(path).value();
    for (char& byte : damaged)
        byte = static_cast<char>(byte ^ 0x5a);
    Files::Write(path, damaged).OrThrow();
}

/// The settings file damaged after a first start, and with it the save file, whose last good copy then stands in.
class DamagedFilesTest : public ServerFaultsTest {
protected:
    void StartAfterDamage(bool saveFileToo)
    {
        PlayFirstStart();
        Damage(DataFolder() + "/settings.txt");
        if (saveFileToo)
            Damage(LocalStorage::SavePath());
        KeyValueStore::Reload();

        // No server at first: the player goes on offline with the save, into the level to play.
        server = std::make_unique<gametool::LocalServer>();
        server->Stop();
        gametool::Play("game --server " + server->Url());
        ASSERT_TRUE(RunUntil([] { return PlayButtonShows() || Scenes::IsLoaded(SceneLoader::Level); }, 60))
            << "stuck on the loading screen";
        EXPECT_EQ(GameController::Instance()->GetCoins(), SavedCoins);

        // Once the server answers, the client logs in by itself, and the save reaches the server.
        server->Restart();
        ASSERT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 400)) << "never online";
        EXPECT_TRUE(RunInRealTimeUntil([&] { return StoredCoins() == SavedCoins; }, 30));
    }
};

TEST_F(DamagedFilesTest, ADamagedSettingsFileCostsTheTokenButNotTheSaveNorTheStart)
{
    StartAfterDamage(false);
}

TEST_F(DamagedFilesTest, ADamagedSaveFileTooLeavesTheLastGoodSaveAndTheStart)
{
    StartAfterDamage(true);
}

constexpr const char* FaultNames[] = {"Down", "Slow", "Error500", "Garbage", "Empty", "TokenExpire", "Trickle"};

void PrintTo(const Case& failing, std::ostream* out)
{
    *out << failing.path << ' ' << FaultNames[static_cast<int>(failing.fault)];
}

std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    std::string path = info.param.path;
    std::erase_if(path, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return path.substr(2) + "_" + FaultNames[static_cast<int>(info.param.fault)];
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const char* path : {"/v2/link.login", "/v2/state.load", "/v2/versions", "/v2/bundles/", "/v2/state.save"})
        for (const Fault fault : {Fault::Down, Fault::Slow, Fault::Error500, Fault::Garbage, Fault::Empty,
                                  Fault::TokenExpire, Fault::Trickle})
            cases.push_back({path, fault});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachStepAndFault, ServerFaultsTest, testing::ValuesIn(AllCases()), NameOf);

} // namespace
