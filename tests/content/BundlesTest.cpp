/*
 * Tests how asset bundles are listed, downloaded, cached, unpacked and used by windows, levels,
 * settings and town art, with a loopback server in place of the bundle host. A test publishes zip
 * archives, which puts them on the server and into the bundle list that the game reads, then asks
 * the loader for them and runs frames until they are loaded or a notice appears. Damage is made by
 * serving or storing cut or altered bytes after the good archive was published. The number of
 * bundle requests shows whether the cache, a retry or giving up was at work. Steps the player
 * would take are written as short scripts and run with Play.
 */
#include "content/AssetBundlesLoader.h"
#include "content/bundles/BackGroundBundlesLoader.h"
#include "content/bundles/RemoteFileLoader.h"
#include "content/bundles/UIBackGroundDownloadPopup.h"
#include "content/locations/LocationBundlesController.h"
#include "content/references/AssetDataBase.h"
#include "content/references/AssetReferences.h"
#include "core/KelpConstants.h"
#include "engine/base/Folders.h"
#include "engine/data/Random.h"
#include "engine/data/Zip.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/net/Network.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/special/SpecialEventItem.h"
#include "events/special/UIEventNotification.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/script/Script.h"
#include "quests/QuestSystem.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "support/LoopbackServer.h"
#include "support/Mutation.h"
#include "support/PlayerTest.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using gametool::Play;

namespace {

// Holds the server, the general settings and the growing bundle list that the tests share. The
// settings are pointed at the server for the current environment, so bundle addresses built from
// them lead there.
class BundlesTest : public PlayerTest {
protected:
    BundlesTest() { settings.serverBaseUrls.at(static_cast<int>(settings.environment)) = server.Url(); }

    static AssetBundlesLoader& Loader() { return *AssetBundlesLoader::Instance(); }
    static bool WaitUntilLoaded(const std::string& name)
    {
        return RunUntil([&] { return Loader().IsAssetBundleLoaded(name); }, 5);
    }

    // Has to give the same path that the game builds from the list, or the server would not know
    // the request. Version 2 of notes ends in /v2/notes.bundle, after the folder of the major
    // version.
    std::string PathOf(const std::string& name, int version = 1) const
    {
        return fmt::format("/v2-bundles/android/gv{}/v{}/{}.bundle", settings.MajorBundleVersionInt(), version, name);
    }
    /// Of bundle files only: the game server hears from the game at the same address.
    std::size_t BundleRequests() const
    {
        return static_cast<std::size_t>(std::ranges::count_if(
            server.Requests(), [](const auto& request) { return request.path.starts_with("/v2-bundles/"); }));
    }
    // A file that does not exist reads as empty text, so the list can be compared before and after
    // a step even when none has been stored yet.
    std::string StoredList() const
    {
        return Files::Read(fmt::format("{}/bundles_{}.json", DataFolder(), settings.MajorBundleVersionInt()))
            .value_or("");
    }

    // Serves the archive and then hands the game the whole list, so bundles published earlier stay
    // listed and a repeated name gets its new version and size. It also replaces any answer set
    // for the same path: a test that wants a bad answer must serve it after this call, and
    // publishing again repairs it.
    void Publish(const std::string& name, const ZipEntries& files = {{"note.txt", "hello"}}, int version = 1)
    {
        const std::string archive = WriteZip(files);
        server.Serve(PathOf(name, version), archive);
        list.Set(name, Json::Object({{"v", version}, {"fs", archive.size()}}));
        ASSERT_TRUE(StorageController::ProcessBundleList(Json::Object({{"data", list}}).Dump()));
    }

    LoopbackServer server;
    GeneralSettings& settings = *ResourceManager::GetGeneralSettings();
    Json list = Json::Object();
};

TEST_F(BundlesTest, ABundleIsFetchedOnceForEachVersion)
{
    // The second round finds version 1 in the cache and asks for nothing, while version 2 has to
    // be fetched, so three loads make two requests.
    for (const int version : {1, 1, 2}) {
        Publish("notes", {{"note.txt", std::to_string(version)}}, version);
        Loader().LoadAssetBundle("notes", true);
        ASSERT_TRUE(WaitUntilLoaded("notes"));
        // The archive calls the file note.txt. It is found under another folder and in another
        // case too.
        EXPECT_EQ(Loader().GetBundleAsset<TextAsset>("notes", "Assets/Resources/Note.txt")->text,
                  std::to_string(version));
        EXPECT_FALSE(RemoteFileLoader::CreateInstance(true)->IsAssetBundleLoaded("notes"));
        Loader().UnloadAssetBundle("notes", true);
    }
    EXPECT_EQ(BundleRequests(), 2u);
    // For a bundle that is no longer loaded, one getter returns null and the other throws.
    EXPECT_FALSE(Loader().GetBundleAsset<TextAsset>("notes", "note.txt"));
    EXPECT_THROW(Loader().GetBundleAssetByName<TextAsset>("notes", "note"), Error);
}

TEST_F(BundlesTest, ACachedCopyCutShortIsFetchedAgain)
{
    Publish("notes", {{"note.txt", "hello"}});
    Loader().LoadAssetBundle("notes", true);
    ASSERT_TRUE(WaitUntilLoaded("notes"));
    Loader().UnloadAssetBundle("notes", true);
    const std::string folder = DataFolder() + "/BundleCache";
    // Halving the stored files leaves the list and the server as they were, so the second load can
    // succeed only by noticing the damage and downloading again.
    for (const std::string& name : Files::List(folder)) {
        const std::string copy = Files::Read(folder + "/" + name).value();
        ASSERT_TRUE(Files::Write(folder + "/" + name, std::string_view(copy).substr(0, copy.size() / 2)));
    }
    Loader().LoadAssetBundle("notes", true);
    ASSERT_TRUE(WaitUntilLoaded("notes"));
    EXPECT_EQ(Loader().GetBundleAsset<TextAsset>("notes", "note.txt")->text, "hello");
    // One request for the first load and one to replace the cut copy. The player is not told,
    // since the new download was good.
    EXPECT_EQ(BundleRequests(), 2u);
    EXPECT_FALSE(UIMainController::Instance()->HasWindow(UIConstants::POPUP_LOST_CONNECTION));
}

TEST_F(BundlesTest, ADamagedBundleFileIsNotTakenForALostConnection)
{
    const std::string archive = WriteZip({{"note.txt", "hello"}});
    Publish("uibundle");
    // Has to follow Publish, which served the whole archive at this path.
    server.Serve(PathOf("uibundle"), archive.substr(0, archive.size() / 2));
    Loader().LoadAssetBundle("uibundle", true);
    Play("wait-for window LostConnection\nexpect text \"Something went wrong\" LostConnection");
    EXPECT_FALSE(Loader().IsAssetBundleLoaded("uibundle"));
}

TEST_F(BundlesTest, ABundleThatKeepsComingDamagedIsAskedForAFewTimesAndThenDoneWithout)
{
    const std::string archive = WriteZip({{"note.txt", "hello"}});
    Publish("notes");
    server.Serve(PathOf("notes"), archive.substr(0, archive.size() / 2));
    Loader().LoadAssetBundle("notes", true);
    // Each OK of the notice asks again, up to the last of the tries, whose OK leaves the game to go on without it.
    for (int download = 1; download <= BundleLoader::MaxDamagedDownloads; ++download) {
        Play("wait-for text \"Something went wrong\" LostConnection");
        // Equal counts show that a new download starts only after the notice is accepted, and not
        // by itself while it is open.
        EXPECT_EQ(BundleRequests(), static_cast<std::size_t>(download));
        Play("tap LostConnection/Panel/Buttons/Accept\nwait-for closed LostConnection");
    }
    Play("wait 5\nexpect not window LostConnection");
    // Once the bundle is given up, another load makes no request and shows no notice, so the count
    // below stays at the limit.
    Loader().LoadAssetBundle("notes", true);
    Play("wait 5\nexpect not window LostConnection");
    EXPECT_EQ(BundleRequests(), static_cast<std::size_t>(BundleLoader::MaxDamagedDownloads));
    EXPECT_TRUE(Loader().IsGivenUp("notes"));
    EXPECT_FALSE(Loader().IsAssetBundleLoaded("notes"));
}

TEST_F(BundlesTest, ADamagedWindowOfAHeldBundleTellsThePlayerWhoAskedForIt)
{
    // The town screen lists two windows of a bundle; the file of one of them is cut short.
    const std::string window = R"({"extends": "ui/window#Screen", "UIBaseWindow": {"nameId": "Fine"}})";
    Publish("extras", {{"Assets/Popups/Fine.mould", window}, {"Assets/Popups/Broken.mould", window.substr(0, 30)}});
    Json town = Json::Parse(Files::Read(ProjectFolder() + "/assets/town/screen/GameUI.mould").value());
    Json listed = Json::Array();
    for (const char* name : {"Broken", "Fine"})
        listed.Add(Json::Object(
            {{"nameID", name}, {"bundle", "extras"}, {"fullpath", fmt::format("Assets/Popups/{}.mould", name)}}));
    Json screen = town["UIGameWindow"];
    town.Set("UIGameWindow", screen.Set("bundlePopupsToPreload", listed));
    // The changed screen has to be in place before the scene is loaded, as the town screen is what
    // lists the two windows.
    AddAsset("town/screen/GameUI.mould", town.Dump());
    Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
    Loader().LoadAssetBundle("extras", true);
    ASSERT_TRUE(WaitUntilLoaded("extras"));
    const Ref<UIMainController> windows = UIMainController::Instance();
    // Asks for visibility as well as existence, so a closed notice that the controller still holds
    // does not count as shown.
    const auto noticeShows = [&] {
        const Ref<UIBaseWindow> notice = windows->GetWindow(UIConstants::POPUP_LOST_CONNECTION);
        return notice && notice->IsWindowVisible();
    };

    // Asked for by the game itself, it is only logged.
    const std::string logged = Logged([&] { EXPECT_FALSE(windows->GetWindowSearchBundle("Broken")); });
    EXPECT_THAT(logged, testing::HasSubstr("Assets/Popups/Broken.mould of the bundle extras is damaged"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Assets/Popups/Broken.mould")));
    Play("wait 1");
    EXPECT_FALSE(noticeShows());
    // Each time the player asks for it, they are told once that something went wrong, and play on.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_FALSE(windows->GetWindowSearchBundle<UIBaseWindow>("Broken", AskedBy::Player));
        Play("wait-for text \"Something went wrong\" LostConnection\ntap LostConnection/Panel/Buttons/Accept\n"
             "wait-for closed LostConnection\nwait 1");
        EXPECT_FALSE(noticeShows()) << ask;
    }
    // The damage of one file does not spoil its bundle: the whole window beside it still opens,
    // with no notice.
    EXPECT_TRUE(windows->GetWindowSearchBundle<UIBaseWindow>("Fine", AskedBy::Player));
    Play("wait 1");
    EXPECT_FALSE(noticeShows());
}

TEST_F(BundlesTest, ADamagedEventOrOfferPopupOfTheUIBundleTellsThePlayerWhoTappedEachTime)
{
    // The UI bundle holds an event's popup, whose file is cut short, and an offer's popup, whose file is garbled.
    const std::string window = R"({"extends": "ui/window#Screen", "UIBaseWindow": {"nameId": "Popup"}})";
    // The fixed seed gives the same garbled bytes in every run.
    RandomGenerator random(7);
    std::string garbled(300, '\0');
    for (char& byte : garbled)
        byte = static_cast<char>(random.Range(0, 256));
    Publish(KelpConstants::COMMON_UI_BUNDLE_NAME,
            {{"Assets/BundleUI/FairPopup.mould", window.substr(0, 30)}, {"Assets/BundleUI/SalePopup.mould", garbled}});
    // With local resources on, the popups would not have to come from the bundle, and its damaged
    // files might never be read.
    settings._useLocalResources = false;
    Scenes::Load(UIConstants::WINDOW_SCENE_MAP);
    Loader().LoadAssetBundle(KelpConstants::COMMON_UI_BUNDLE_NAME, true);
    ASSERT_TRUE(WaitUntilLoaded(KelpConstants::COMMON_UI_BUNDLE_NAME));
    const Ref<UIMainController> windows = UIMainController::Instance();
    const auto noticeShows = [&] {
        const Ref<UIBaseWindow> notice = windows->GetWindow(UIConstants::POPUP_LOST_CONNECTION);
        return notice && notice->IsWindowVisible();
    };
    const auto fair = std::make_shared<SpecialEventItem>();
    fair->id = "fair";
    fair->popupName = "FairPopup";
    const auto badge = Build(R"({"UIEventNotification": {}})")->GetComponent<UIEventNotification>();
    badge->Init(fair);
    const auto sale = std::make_shared<GameSpecialOffer>();
    sale->Id = "sale";
    sale->LocationFlags = SpecialOfferLocation::Discount;
    const auto look = std::make_shared<SpecialOfferSO>();
    look->popupName = "SalePopup";

    // The event's popup, asked for by the game itself, is only logged.
    EXPECT_THAT(Logged([&] { EXPECT_FALSE(fair->GetSpecialEventPopup()); }),
                testing::HasSubstr("Assets/BundleUI/FairPopup.mould"));
    TakeErrors();
    Play("wait 1");
    EXPECT_FALSE(noticeShows());
    // Each time the player opens the offer, and each tap on the badge, logs the file and tells them that something
    // went wrong; the town stays usable.
    const std::vector<std::pair<std::string, std::function<void()>>> presses{
        {"SalePopup", [&] { EXPECT_FALSE(look->ShowPopup(sale, AskedBy::Player)); }},
        {"SalePopup", [&] { EXPECT_FALSE(look->ShowPopup(sale, AskedBy::Player)); }},
        {"FairPopup", [&] { badge->OnSelect(); }},
        {"FairPopup", [&] { badge->OnSelect(); }}};
    // The notice is accepted and closed after each press. One left open would satisfy the wait of
    // the next press, and a missing second notice would go unseen.
    for (const auto& [file, press] : presses) {
        std::string logged;
        EXPECT_NO_THROW(logged = Logged(press)) << file;
        EXPECT_THAT(logged, testing::HasSubstr("Assets/BundleUI/" + file + ".mould")) << file;
        TakeErrors();
        Play("wait-for text \"Something went wrong\" LostConnection\ntap LostConnection/Panel/Buttons/Accept\n"
             "wait-for closed LostConnection\nwait 1");
        EXPECT_FALSE(noticeShows()) << file;
    }
}

TEST_F(BundlesTest, AMissingLevelOpensTheDownloadAndARefusalOffersAnotherTry)
{
    // Level 101 borrows the text of the built-in level 1, which makes it a readable level that
    // only the bundle has.
    const ZipEntries levels{
        {"leveldesign/MainLevels/st101.xml", Assets::Load<TextAsset>("leveldesign/MainLevels/st001")->text}};
    Publish("levels1", levels);
    // The bundle stays listed but its download is refused, so the level counts as available and
    // still cannot be had.
    server.Serve(PathOf("levels1"), "", 404);
    EXPECT_TRUE(Loader().GetMatch3LevelData(1, "st001"));
    EXPECT_FALSE(Loader().GetMatch3LevelData(101, "st101"));
    Play(R"(wait-for window BackGroundDownloadPopup
            expect not text 100%
            wait-for window LostConnection
            wait 3
            tap "text:Try again"
            wait-for closed LostConnection
            wait-for window LostConnection)");
    // The first download and the one tap on the button make two. The 3 seconds spent waiting on
    // the notice add none.
    EXPECT_EQ(BundleRequests(), 2u);

    // Publishing puts the good archive back in place of the 404, so the next try goes through and
    // closes the popup.
    Publish("levels1", levels);
    Play("tap \"text:Try again\"\nwait-for closed BackGroundDownloadPopup");
    EXPECT_TRUE(Loader().GetMatch3LevelData(101, "st101"));
}

TEST_F(BundlesTest, AStalledTransferShowsItsProgressAndIsGivenUp)
{
    Publish("big");
    // The server sends 50000 of 100000 bytes and then holds the rest back, which is the 50% that
    // the popup shows.
    server.Route(PathOf("big"), LoopbackServer::Response{.body = std::string(100000, 'x'), .stallAfter = 50000});
    Network::SetLoopbackPatience(0.2f);
    Game().TryDownloadUnloadedBundles("big");
    // A stall is borne for a while: after 25 seconds there is still no notice, and within the 40
    // that follow the transfer is dropped and the notice appears.
    Play(R"(wait-for text 50%
            wait 25
            expect not object LostConnection
            wait-for --seconds 40 not text 50%
            wait-for window LostConnection)");
    server.Resume();
}

TEST_F(BundlesTest, TheDownloadPopupCountsTheListedSize)
{
    // 3145728 bytes are 3 * 1024 * 1024, shown as 3.00 M. A progress of 0.05 is 157286.4 bytes,
    // and divided by 1024 that gives 153.60 K.
    Loader().AddBundleParams({.name = "big", .fileName = server.Url("/big"), .version = 1, .filesize = 3145728});
    // With the network away no real transfer moves the progress, so the popup shows just the
    // values set by hand below.
    Network::SetReachable(false);
    Game().TryDownloadUnloadedBundles("big");
    const auto popup =
        UIMainController::Instance()->GetWindow<UIBackGroundDownloadPopup>(UIBackGroundDownloadPopup::NameId);
    // 0.995 of the size would be a little under 3.00 M, yet the popup shows the full size, 100%
    // and 1/1: so near the end it counts the bundle as done.
    for (const auto& [progress, percent, size, count] :
         {std::tuple{0.05f, "05%", "153.60 K/3.00 M", "0/1"}, {0.995f, "100%", "3.00 M/3.00 M", "1/1"}}) {
        popup->OnProgressValueChanged(progress);
        std::vector<std::string> shown;
        for (const auto& text : popup->Owner()->GetComponentsInChildren<Text>())
            shown.push_back(text->GetText());
        EXPECT_THAT(shown, testing::IsSupersetOf({percent, size, count})) << progress;
    }
}

TEST_F(BundlesTest, TheStartLoadsTheLevelsThatAreNearAndSkipsWhatIsNotListed)
{
    // Each number is the last level before its bundle begins: Levels1 covers 21 to 60 and Levels2
    // starts at 61. Levels below the first number are given Levels1 as well.
    settings.AbLevels = {20, 60};
    settings.AbBundleResourceNames = {"Levels1", "Levels2"};
    settings.ABLoadForwardNum = 6;
    for (const char* name : {"settings", "levels1", "levels2"})
        Publish(name);
    for (const auto& [level, bundle] : {std::pair{1, "Levels1"}, {60, "Levels1"}, {61, "Levels2"}})
        EXPECT_EQ(Loader().GetBundleResourceNameByLevel(level), bundle);

    const auto background = std::make_shared<BackGroundBundlesLoader>();
    int downloads = 0;
    // A level bundle is loaded once the player's level plus ABLoadForwardNum reaches its number.
    // 13 + 6 = 19 stays short of 20, while 14 + 6 = 20 loads levels1.
    for (const int level : {13, 14, 14}) {
        bool done = false;
        background->LoadInitialBundles(level, [&] { ++downloads; }, [&](bool result) { done = result; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        EXPECT_EQ(Loader().IsAssetBundleLoaded("levels1"), level == 14);
    }
    EXPECT_EQ(downloads, 2);
    // Listed and on the server, but its number is 60, far beyond the 20 that level 14 reaches.
    EXPECT_FALSE(Loader().IsAssetBundleLoaded("levels2"));
}

TEST_F(BundlesTest, SettingsComeFromTheirBundleUnlessLocalOnesAreAskedFor)
{
    // The bundle says 3 hearts where the local settings say 5, so the number read tells which of
    // them was used.
    Publish("settings", {{"SettingsBundles/GameSettings.asset", R"({"type": "GameSettings", "maxHearts": 3})"}});
    Loader().LoadAssetBundle("settings", true);
    ASSERT_TRUE(WaitUntilLoaded("settings"));
    for (const bool local : {true, false}) {
        settings._useLocalResources = local;
        EXPECT_EQ(ResourceManager::GetGameSettings()->maxHearts, local ? 5 : 3);
        // This bundle holds no booster settings, so they are null unless the local ones are asked
        // for.
        EXPECT_EQ(AssetBundlesLoader::GetBoosterSettings("", "BoosterSettings") != nullptr, local);
    }
}

TEST_F(BundlesTest, TheTownLoadsTheArtThatItsStoryNeedsOnceTheNetworkIsBack)
{
    const auto story = QuestSystem::CreateInstance(true);
    story->Chapters[story->CurrentChaperId] = std::make_shared<Chapter>(2);
    for (const char* name : {"loc1def", "loc1rep", "loc1repcommon", "loc3def", "loc3rep", "loc4rep"})
        Publish(name, {{"Art.asset", R"({"type": "SpriteAssetData", "m_Sprites": ["./well"]})"},
                       {"well.svg", R"(<svg viewBox="0 0 8 8"><circle r="4"/></svg>)"}});
    // The renderer path "/" stands for the object itself, so the sprite from the loc1rep atlas
    // ends up on the town's own SpriteRenderer, where it is checked below.
    const auto town =
        Build(R"({"SpriteRenderer": {}, "LocationAssetManager": {"locationParts": [{"bundleName": "loc1def"},
        {"bundleName": "loc1rep", "atlases": [{"spriteAtlasName": "Art", "assets": [{"spritePath": "well", "spriteRenderers": ["/"]}]}]},
        {"bundleName": "loc3def"}, {"bundleName": "loc3rep"}, {"bundleName": "loc4rep"}]}})");

    const auto art = std::make_shared<LocationBundlesController>();
    bool done = false;
    Network::SetReachable(false);
    art->LoadAssetsToScene({}, [&](bool) { done = true; });
    // Being offline holds the loading up without a notice, and the progress stays at none of
    // three.
    Play("wait 3\nexpect not object LostConnection");
    EXPECT_EQ(art->GetProgressString(), "0/3");

    Network::SetReachable(true);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(town->GetComponent<SpriteRenderer>()->sprite);
    // The scene is reported ready before loc3rep is there; it follows afterwards.
    EXPECT_FALSE(Loader().IsAssetBundleLoaded("loc3rep"));
    EXPECT_TRUE(WaitUntilLoaded("loc3rep"));
    // Six bundles were published, so at least two were never asked for: the town fetches by the
    // story's needs and not by what is listed.
    EXPECT_EQ(BundleRequests(), 4u);
}

TEST_F(BundlesTest, TheBuiltInListServesOnlyPlayersWithinTheBuiltInLevels)
{
    // The built-in list can serve a new player only while the first bundled level lies further off
    // than the built-in levels plus the number loaded ahead. Changing either setting may break
    // this.
    EXPECT_GT(settings.AbLevels.at(0),
              Game().GameSettings()->GetMaxMatch3Level(Match3Type::Default, "") + settings.ABLoadForwardNum);
    EXPECT_TRUE(StorageController::ReadBundlesJson());
    // This level is already within reach of the first level bundle, so the built-in list is no
    // longer enough and reading fails.
    Game().SetMatch3LevelHacked(settings.AbLevels[0]);
    EXPECT_FALSE(StorageController::ReadBundlesJson());
    // Clearing a save that cannot be read still takes the progress back, and the built-in list is
    // accepted again.
    Files::Write(LocalStorage::SavePath(), "rubbish");
    Local().ClearSave();
    EXPECT_TRUE(StorageController::ReadBundlesJson());
}

TEST_F(BundlesTest, ABadListNeverReplacesAGoodOne)
{
    // An entry is either a bare version or an object with version and size. A name that would lead
    // out of the folder is left out without the rest of the list being refused.
    const std::string good = R"({"data": {"short": 12, "long": {"v": 7, "fs": 345}, "../escape": 1}})";
    ASSERT_TRUE(StorageController::ProcessBundleList(good));
    EXPECT_EQ(Loader().GetBundleURL("short"), server.Url(PathOf("short", 12)));
    EXPECT_EQ(Loader().GetBundleSize("long"), 345);
    EXPECT_FALSE(Loader().IsServerContainsBundle("../escape"));
    // Empty text, text that is not JSON, a list with no entries and a list whose only version is 0
    // are all refused.
    for (const char* bad : {"", "<html>", R"({"data": {}})", R"({"data": {"a": 0}})"})
        EXPECT_FALSE(StorageController::ProcessBundleList(bad)) << bad;

    RandomGenerator random(3);
    for (int i = 0; i < 1000; ++i) {
        const std::string before = StoredList();
        const std::string text = Mutated(good, random);
        const bool accepted = StorageController::ProcessBundleList(text);
        // An accepted text is stored exactly as it came, and a refused one leaves the stored list
        // untouched to the byte. Either way the stored list must still be readable afterwards.
        ASSERT_EQ(StoredList(), accepted ? text : before);
        ASSERT_TRUE(StorageController::ReadBundlesJson());
    }
}

TEST_F(BundlesTest, ADamagedDownloadIsNeitherLoadedNorCached)
{
    constexpr int Count = 1000;
    const std::string archive = WriteZip({{"note.txt", "hello"}});
    // The generator lives in the handler and moves on with each answer, so the downloads are
    // damaged in different ways while the fixed seed keeps the run repeatable.
    server.Route("*", [&archive, random = RandomGenerator(4)](const auto&) mutable {
        return LoopbackServer::Response{Mutated(archive, random)};
    });
    for (int i = 0; i < Count; ++i) {
        const std::string name = std::to_string(i);
        Loader().AddBundleParams({name, server.Url("/" + name)});
        Loader().LoadAssetBundle(name, false);
        RunFrames();
    }
    RunSeconds(1);
    int refused = 0;
    for (int i = 0; i < Count; ++i) {
        const std::string name = std::to_string(i);
        const auto note = Loader().GetBundleAsset<TextAsset>(name, "note.txt");
        // A change may happen to leave the note intact, so a loaded bundle is allowed, but only
        // with the exact text.
        ASSERT_TRUE(!note || note->text == "hello");
        // The cache must hold just the bundles that loaded. A damaged one kept there would be met
        // again at the next start.
        ASSERT_EQ(Loader().IsBundleCached(name), Loader().IsAssetBundleLoaded(name));
        refused += !Loader().IsAssetBundleLoaded(name);
    }
    // Guards the loop above, which would also pass if nothing had been damaged: more than 500 of
    // the 1000 must have been refused.
    EXPECT_GT(refused, Count / 2);
}

TEST_F(BundlesTest, ArtThatIsOnlyNamedIsFilledIn)
{
    AddAsset("AssetReferences/Coin.asset", R"({"type": "AssetReferenceSO", "sprite": "ui/icons#coin"})");
    // The bundle named here does not exist, so the sprite can only come from resourcePath.
    AddAsset(
        "Icons.asset",
        R"({"type": "SpriteDataBase", "assetDatas": [{"name": "coin", "bundleName": "absent", "resourcePath": "ui/icons/coin"}]})");
    const auto offer = Build(
        R"({"active": false, "Image": {}, "Button": {}, "UISpriteAssetReference": {"MainInfo": {"assetName": "Coin"}},
        "UIButtonAssetReference": {"PressedSpriteInfo": {"assetName": "Coin"}, "DisabledSpriteInfo": {"bundleName": "b", "assetName": "Coin"}}})");
    // The references are filled in although the object is inactive.
    AssetReferenceUtils::LoadAssets(offer);

    const auto coin = Assets::Load<SpriteDataBase>("Icons")->GetAsset("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(offer->GetComponent<Image>()->GetSprite(), coin);
    EXPECT_EQ(offer->GetComponent<Button>()->sprites.pressed, coin);
    // This reference names a bundle that is not loaded, so the sprite stays empty, while the
    // pressed one, which names none, is found.
    EXPECT_FALSE(offer->GetComponent<Button>()->sprites.disabled);
    // Coin refers to a sprite; asking for it as another type throws instead of returning null.
    EXPECT_THROW(ResourceManager::GetAssetByReference<TextAsset>("Coin"), Error);
}

} // namespace
