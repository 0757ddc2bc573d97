#include "player/conflict/SavesConflictResolver.h"

#include "engine/data/Files.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/Scenes.h"
#include "game/SceneLoader.h"
#include "gametool/script/Script.h"
#include "player/save/SaveMessages.h"
#include "player/save/SaveUserData.h"
#include "quests/QuestSystem.h"
#include "server/accounts/GameServerAccount.h"
#include "support/PlayerTest.h"

using namespace engine;
using enum ResolveResult;
using gametool::Play;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A player at level 20 with 1,000 coins, and a server that notes what it is asked to do.
class SavesConflictResolverTest : public PlayerTest, public ISaveServer {
protected:
    SavesConflictResolverTest() { ResetDevice(); }

    void ResetDevice()
    {
        Game().SetCurrency(1000, SoftCurrencyType::Coins);
        Game().SetMatch3Level(20);
        results.clear();
        requests.clear();
    }

    void ServerHolds(int level, int coins)
    {
        answer = fmt::format(
            R"({{"status": "ok", "data": {{"date": "77", "state": {{"progressData": {{"MaxMatch3Level": {}, "Currencys": [{{"type": 1, "value": {}}}]}}}}}}}})",
            level, coins);
    }

    void LoadSave(Account, std::function<void(std::shared_ptr<SaveResponce>)> callback) override
    {
        const auto respond = [callback, text = answer] {
            callback(FromJson<std::shared_ptr<SaveResponce>>(Json::Parse(text)));
        };
        held ? waiting.push_back(respond) : respond();
    }
    void UploadSavePublic(Account, std::shared_ptr<SaveUserData>, bool force) override
    {
        requests.push_back(force ? "forced upload" : "upload");
    }
    void LinkService(Account, const std::string& reason) override { requests.push_back("link " + reason); }
    void ChangeAccount(Account other) override { requests.push_back("change to " + other->UserTag); }

    void LogIn() { resolver.ResolveSaveConflictOnStart(account, note); }

    std::string answer;
    /// While set, the server's answers wait in `waiting`.
    bool held = false;
    std::vector<std::function<void()>> waiting;
    std::vector<std::string> requests;
    std::vector<ResolveResult> results;
    const Account account = std::make_shared<GameServerAccount>();
    const SavesConflictResolver::Callback note = [this](ResolveResult result) { results.push_back(result); };
    SavesConflictResolver resolver{*this};
};

TEST_F(SavesConflictResolverTest, ASaveThatIsAheadInBothWinsUnasked)
{
    // A refused upload does not keep equal saves: the server's is at least as far.
    const std::tuple<int, int, bool, ResolveResult> cases[] = {{20, 1000, false, KeepLocalSaves},
                                                               {20, 1000, true, GetServerSaves},
                                                               {19, 999, false, KeepLocalSaves},
                                                               {20, 1001, false, GetServerSaves},
                                                               {30, 1000, false, GetServerSaves}};
    for (const auto& [level, coins, refused, expected] : cases) {
        ResetDevice();
        ServerHolds(level, coins);
        refused ? resolver.ResolveSaveConflictOnMismatch(account, note) : LogIn();
        EXPECT_THAT(results, ElementsAre(expected)) << level << " " << coins << " " << refused;
        EXPECT_EQ(requests.size(), expected == KeepLocalSaves ? 1u : 0u);
        Restart();
        EXPECT_EQ(Game().GetCoins(), expected == KeepLocalSaves ? 1000 : coins);
        EXPECT_EQ(account->SaveDate, "77");
    }
}

TEST_F(SavesConflictResolverTest, AfterTakingTheServersSaveInTheTownTheReturnFromALevelSavesAgain)
{
    ServerHolds(30, 1000);
    LogIn();
    ASSERT_THAT(results, ElementsAre(GetServerSaves));
    // Leaving for a level makes saving wait; coming back to the town must end the wait.
    Storage().WaitForReapply = true;
    SceneLoader::Instance()->OnSceneChanged.Raise(SceneLoader::Level, SceneLoader::Town);
    EXPECT_FALSE(Storage().WaitForReapply);
}

TEST_F(SavesConflictResolverTest, AtTheStartTheServersSaveIsPlayedButTheTownIsNotEnteredEarly)
{
    // The splash scene, as the scenes name it, without the start that it would run.
    AddAsset("game/SplashScreen.scene", R"({"children": {}})");
    Scenes::Load(SceneLoader::SplashFile);
    ASSERT_EQ(Scenes::ActiveScene(), SceneLoader::SplashFile);
    // What the start has waiting for the town's entry.
    int entries = 0;
    Game().OnGardenLoaded = [&entries] { ++entries; };

    ServerHolds(30, 5000);
    LogIn();
    EXPECT_THAT(results, ElementsAre(GetServerSaves));
    EXPECT_EQ(entries, 0);
    ASSERT_TRUE(Game().OnGardenLoaded);
    Game().OnGardenLoaded();
    EXPECT_EQ(entries, 1);
    // The start had read the device's save already; the game goes on with the server's.
    EXPECT_EQ(Game().GetCoins(), 5000);
    EXPECT_EQ(Game().GetMaxMatch3Level(), 30);
}

TEST_F(SavesConflictResolverTest, OtherwiseThePlayerChoosesAndIsAskedTwice)
{
    // A quest that another one opens, so that only a save can make it more than locked.
    const auto story = QuestSystem::CreateInstance(true);
    const auto quest = story->AllQuests["only here"] = std::make_shared<Quest>();
    quest->Status = Quest::State::Complete;
    story->AllQuests["opener"] = std::make_shared<Quest>();
    story->AllQuests["opener"]->QuestsOnFinish = {"only here"};
    ServerHolds(25, 900);
    LogIn();
    Play(R"(wait-for window SavesResolverWindow
            expect text 20 Device
            expect text 900 Cloud
            back
            tap Device/Choose
            wait 1
            tap No
            wait 1
            tap Cloud/Choose
            wait 1
            expect text 25 Confirmation
            expect not overflow)");
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(resolver.CurrentResolveStatus(), ResolveStatus::ResolvingSaves);

    Play("tap Yes\nwait-for closed SavesResolverWindow");
    EXPECT_THAT(results, ElementsAre(GetServerSaves));
    EXPECT_EQ(resolver.CurrentResolveStatus(), ResolveStatus::Resolved);
    EXPECT_EQ(Game().GetMaxMatch3Level(), 25);
    EXPECT_EQ(quest->Status, Quest::State::Locked);

    ResetDevice();
    LogIn();
    Play("wait 1\nexpect not object Confirmation\ntap Device/Choose\nwait 1\ntap Yes\nwait-for closed "
         "SavesResolverWindow");
    EXPECT_THAT(results, ElementsAre(KeepLocalSaves));
    EXPECT_THAT(requests, ElementsAre("forced upload"));
}

TEST_F(SavesConflictResolverTest, ASaveThatThisDeviceUploadedLastIsNoConflict)
{
    Progress().UpdateSyncValue();
    Progress().LastSaveDate = 77;
    Storage().SaveAll();
    answer = R"({"status": "ok", "data": {"date": "77", "state": )" + Storage().Data().ToString() + "}}";
    Game().TrySpendCoins(500);
    LogIn();
    EXPECT_THAT(results, ElementsAre(KeepLocalSaves));
}

TEST_F(SavesConflictResolverTest, AnUploadWhoseAnswerWasLostDoesNotRollTheDeviceBack)
{
    // The server stored this device's save under date 78, but its answer never came: the device still says 77, and
    // has spent coins since. Its next upload is refused, and at the next start the dates differ.
    for (const bool refused : {true, false}) {
        ResetDevice();
        Progress().UpdateSyncValue();
        Progress().LastSaveDate = 77;
        Storage().SaveAll();
        answer = R"({"status": "ok", "data": {"date": "78", "state": )" + Storage().Data().ToString() + "}}";
        Game().TrySpendCoins(300);
        Storage().SaveAll();
        refused ? resolver.ResolveSaveConflictOnMismatch(account, note) : LogIn();
        EXPECT_THAT(results, ElementsAre(KeepLocalSaves)) << refused;
        EXPECT_THAT(requests, ElementsAre("forced upload")) << refused;
        EXPECT_EQ(account->SaveDate, "78");
        Restart();
        EXPECT_EQ(Game().GetCoins(), 700) << refused;
    }

    // A copy of this device's that is at a later level than the device itself holds progress that the device lost.
    ResetDevice();
    Progress().UpdateSyncValue();
    Game().SetMatch3Level(25);
    Storage().SaveAll();
    answer = R"({"status": "ok", "data": {"date": "78", "state": )" + Storage().Data().ToString() + "}}";
    Game().SetMatch3Level(20);
    Storage().SaveAll();
    resolver.ResolveSaveConflictOnMismatch(account, note);
    EXPECT_THAT(results, ElementsAre(GetServerSaves));
    Restart();
    EXPECT_EQ(Game().GetMaxMatch3Level(), 25);
}

TEST_F(SavesConflictResolverTest, AResolutionThatAskedBeforeAnotherSettledChangesNothing)
{
    // The server holds this device's last upload, of 1,000 coins; the device has spent some since. A save during the
    // first resolution starts a second one, and both ask the server before either hears.
    Progress().UpdateSyncValue();
    Progress().LastSaveDate = 77;
    Storage().SaveAll();
    answer = R"({"status": "ok", "data": {"date": "77", "state": )" + Storage().Data().ToString() + "}}";
    Game().TrySpendCoins(300);
    Storage().SaveAll();
    held = true;
    LogIn();
    LogIn();
    for (const auto& respond : std::exchange(waiting, {}))
        respond();
    EXPECT_THAT(results, ElementsAre(KeepLocalSaves, KeepLocalSaves));
    EXPECT_THAT(requests, ElementsAre("forced upload"));
    EXPECT_EQ(resolver.CurrentResolveStatus(), ResolveStatus::Resolved);
    Restart();
    EXPECT_EQ(Game().GetCoins(), 700);
}

TEST_F(SavesConflictResolverTest, DuringALevelOnlyAFacebookLoginAsks)
{
    SceneLoader::Instance()->CurrentSceneName = "Match3Scene";
    ServerHolds(25, 900);
    LogIn();
    Play("wait 1\nexpect not object SavesResolverWindow");

    ServerHolds(50, 5000);
    resolver.ResolveAccountFBIDConflict(account, std::make_shared<GameServerAccount>("other"), "facebook", note);
    Play("wait 1\ntap Cloud/Choose\nwait 1\ntap Yes");
    EXPECT_THAT(requests, ElementsAre("change to other"));
    EXPECT_THAT(results, ElementsAre(GetServerSaves));
}

TEST_F(SavesConflictResolverTest, TheDevicesSaveIsUploadedToAnEmptyServerButNotToOneThatFailed)
{
    const std::pair<const char*, size_t> cases[] = {{"null", 0},
                                                    {R"({"status": "error"})", 0},
                                                    {R"({"status": "ok"})", 1},
                                                    {R"({"status": "ok", "data": {"state": {}}})", 1},
                                                    {R"({"status": "ok", "data": {"state": ""}})", 1}};
    for (const auto& [text, uploads] : cases) {
        ResetDevice();
        answer = text;
        LogIn();
        EXPECT_THAT(results, ElementsAre(KeepLocalSaves)) << text;
        EXPECT_EQ(requests.size(), uploads) << text;
        EXPECT_EQ(account->SaveDate.empty(), uploads == 0);
    }
}

TEST_F(SavesConflictResolverTest, ADamagedFileIsWeighedByItsLastGoodCopyAndReplacedWhenThereIsNone)
{
    // The copy is at level 20 with 1,000 coins: ahead of this server in both, so it is kept and sent.
    Files::Write(LocalStorage::SavePath(), "rubbish");
    Local().ClearSave();
    ServerHolds(3, 10);
    LogIn();
    EXPECT_THAT(results, ElementsAre(KeepLocalSaves));
    EXPECT_THAT(requests, ElementsAre("forced upload"));
    Restart();
    EXPECT_EQ(Game().GetMaxMatch3Level(), 20);
    EXPECT_EQ(Game().GetCoins(), 1000);

    ResetDevice();
    Files::Write(LocalStorage::SavePath(), "rubbish");
    Files::Write(LocalStorage::LastGoodPath(), "more rubbish");
    Local().ClearSave();
    LogIn();
    EXPECT_THAT(results, ElementsAre(GetServerSaves));
    Restart();
    EXPECT_EQ(Game().GetMaxMatch3Level(), 3);
}

} // namespace
