/*
 * Checks how the town's helpers get their records, templates and figures from NPCController.
 * Presets feed RefreshNPCStatList, which fills npcStatList and NpcUnlockedList, while
 * CreateNPCObjectByID takes a template from NPCPrefabDict and falls back to another helper when
 * the wanted one cannot be shown yet. The tests write straight into these public tables of the one
 * shared controller, so each sets up the entries it relies on. The last test also serves a bundle
 * from a local server, because a newer helper's figure comes from there.
 */
#include "town/characters/NPCController.h"

#include "content/AssetBundlesLoader.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/data/Json.h"
#include "engine/data/Zip.h"
#include "game/settings/GeneralSettings.h"
#include "match3/screens/helper/Character.h"
#include "player/StorageController.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"
#include "ui/animation/UITweenMoveAnimation.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The helpers' roster of a new player's game; its presets are set by each test.
class NPCControllerTest : public PlayerTest {
protected:
    // Looked up at each use, so that no test holds a pointer to the controller across Restart().
    static NPCController& Helpers() { return *NPCController::Instance(); }

    static void SetPresets(const std::vector<std::pair<int, int>>& idsAndLevels)
    {
        // The old presets are dropped first, so the helpers under test are just the ones passed
        // in. Their prefab stays null, which is enough for building records but leaves nothing to
        // create a helper from.
        Helpers().npcConfigureList.clear();
        for (const auto& [id, level] : idsAndLevels)
            Helpers().npcConfigureList.push_back({.id = id, .prefab = nullptr, .availableMatch3Level = level});
    }

    /// A template of the chef under another id.
    static Ref<SceneObject> Helper(int id)
    {
        // The id is part of the asset name, so templates for several ids can stand side by side in
        // one test. For id 5 the text becomes an extension of the chef whose Character has the ID
        // 5.
        const std::string name = "helpers/Helper" + std::to_string(id);
        AddAsset(name + ".mould", fmt::format(R"({{"extends": "match3/helper/Chef", "Character": {{"ID": {}}}}})", id));
        return LoadTemplate<SceneObject>(name);
    }

    // Inactive objects count too, so a figure that was created and merely hidden would still show
    // up in the number.
    static size_t HelpersInScene() { return SceneObject::FindAll<Character>(Inactive::Include).size(); }
};

TEST_F(NPCControllerTest, ThePresetsGiveEachHelperItsTemplate)
{
    // Emptying the records gives the state of a first start, in which the refresh has to make
    // every record from the presets.
    Helpers().npcStatList.clear();
    Helpers().RefreshNPCStatList();
    const Ref<Character> chef = Helpers().GetNPCDefaultConfigureByID(1);
    ASSERT_TRUE(chef);
    EXPECT_EQ(chef->ID, 1);
    // An id without a preset gives an empty reference, not an error. The lookups of the unlocked
    // state and of the record below treat id 9 in the same mild way.
    EXPECT_FALSE(Helpers().GetNPCDefaultConfigureByID(9));
    ASSERT_EQ(Helpers().npcStatList.size(), 1u) << "a record for each preset at the first start";
    EXPECT_EQ(Helpers().npcStatList[0].ID, 1);
    EXPECT_EQ(Helpers().npcStatList[0].AvailableMatch3Level, 1);
    EXPECT_EQ(Helpers().npcStatList[0].Level, 1);
    EXPECT_FALSE(Helpers().IsNPCUnlocked(1));
    EXPECT_FALSE(Helpers().IsNPCUnlocked(9));
    EXPECT_FALSE(Helpers().GetNPCStatByID(9));
}

TEST_F(NPCControllerTest, ARefreshAddsNewHelpersListsTheUnlockedOnesAndSortsTheRecords)
{
    // Helper 4 has a record but no preset, and helper 3 gets a preset but no record. The refresh
    // has to keep the first and add the second.
    Helpers().npcStatList = {{.ID = 1, .Collected = 5, .Unlocked = true},
                             {.ID = 2, .Collected = 2, .Unlocked = true},
                             {.ID = 4, .Collected = 3}};
    SetPresets({{1, 1}, {2, 10}, {3, 30}});
    Helpers().RefreshNPCStatList();
    // The unlocked ids come as 1, 2 although the sorted records put 2 before 1, so this list must
    // not be read as following the order of npcStatList.
    EXPECT_THAT(Helpers().NpcUnlockedList, ElementsAre(1, 2));
    std::vector<int> order;
    for (const auto& record : Helpers().npcStatList)
        order.push_back(record.ID);
    // Helpers 3 and 4 are locked with 0 and 3 collected, and 2 and 1 are unlocked with 2 and 5.
    // The lock outweighs the number: 4 stands before 2 although it has collected more.
    EXPECT_THAT(order, ElementsAre(3, 4, 2, 1)) << "locked first, then by the number collected";
    EXPECT_EQ(Helpers().GetNPCStatByID(3)->AvailableMatch3Level, 30);
    EXPECT_FALSE(Helpers().IsNPCUnlocked(3));

    Helpers().RefreshNPCStatList();
    EXPECT_EQ(Helpers().npcStatList.size(), 4u) << "records are never doubled";
}

TEST_F(NPCControllerTest, TheRecordsTravelWithTheSave)
{
    Helpers().RefreshNPCStatList();
    // Both values differ from those of a fresh record, so finding them after the restart shows
    // that they were read back and not made anew from the presets.
    Helpers().npcStatList[0].Collected = 7;
    Helpers().npcStatList[0].Unlocked = true;
    Storage().SaveAll();
    Restart();
    ASSERT_EQ(Helpers().npcStatList.size(), 1u);
    EXPECT_EQ(Helpers().npcStatList[0].Collected, 7);
    EXPECT_TRUE(Helpers().IsNPCUnlocked(1));
}

TEST_F(NPCControllerTest, AHelperWithoutATemplateIsTheFallbackOne)
{
    Helpers().NPCPrefabDict[5] = Helper(5);
    // The key is there but holds no template. That leads to helper 5, whereas a key that is absent
    // altogether makes the controller rebuild the table.
    Helpers().NPCPrefabDict[12] = nullptr;
    const Ref<Character> helper = Helpers().CreateNPCObjectByID(12);
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->ID, 5);

    // An unknown id rebuilds the table from the presets, which have no fallback helper.
    EXPECT_THAT(Logged([] { EXPECT_FALSE(Helpers().CreateNPCObjectByID(13)); }),
                HasSubstr("Cant find NPCPrefabDict<T> 13 , initing"));
    EXPECT_FALSE(Helpers().NPCPrefabDict.contains(5));
    EXPECT_TRUE(Helpers().NPCPrefabDict.contains(1));
}

TEST_F(NPCControllerTest, ANewerHelperWaitsForItsBundleBehindTheStandIn)
{
    Helpers().NPCPrefabDict[7] = Helper(7);
    Helpers().NPCPrefabDict[2] = Helper(2);
    // Counted before the call, since the scene may already hold helpers. Only the difference of
    // one matters.
    const size_t before = HelpersInScene();
    const Ref<Character> helper = Helpers().CreateNPCObjectByID(7);
    ASSERT_TRUE(helper);
    // Helper 7 has a template here, yet no bundle with its figure has been loaded, so helper 2 is
    // handed out in its place.
    EXPECT_EQ(helper->ID, 2);
    EXPECT_EQ(HelpersInScene(), before + 1) << "no stray figure of the newer helper";
}

TEST_F(NPCControllerTest, ANewerHelperWearsTheFigureFromItsBundle)
{
    LoopbackServer server;
    GeneralSettings& settings = *ResourceManager::GetGeneralSettings();
    // The address is replaced for the environment in use, and this must happen before the bundle
    // is requested, or the request would not reach the local server.
    settings.serverBaseUrls.at(static_cast<int>(settings.environment)) = server.Url();
    const std::string archive = WriteZip({{"SpinePrefab_7.mould", R"({"size": 0, "children": {
        "Body": {"size": 0, "scale": 3, "Skeleton": {"data": "match3/helper/chef", "animation": "idle"}}}})"}});
    server.Serve(fmt::format("/v2-bundles/android/gv{}/v1/npcspine.bundle", settings.MajorBundleVersionInt()), archive);
    Json list = Json::Object();
    // The entry's version 1 matches the "v1" in the served path, and its size is that of the very
    // archive being served. Change them together.
    list.Set("npcspine", Json::Object({{"v", 1}, {"fs", archive.size()}}));
    ASSERT_TRUE(StorageController::ProcessBundleList(Json::Object({{"data", list}}).Dump()));
    AssetBundlesLoader::Instance()->LoadAssetBundle("npcspine", true);
    ASSERT_TRUE(RunUntil([] { return AssetBundlesLoader::Instance()->IsAssetBundleLoaded("npcspine"); }, 5));

    Helpers().NPCPrefabDict[7] = Helper(7);
    const Ref<Character> helper = Helpers().CreateNPCObjectByID(7);
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->ID, 7);
    // The figure is found as the last child under the tween's owner, so anything added after it
    // there would be taken for the figure.
    const Ref<SceneObject> figure = helper->NpcTween->Owner()->Children().back();
    EXPECT_EQ(figure->LocalScale(), Vec3(1));
    EXPECT_EQ(helper->NpcSkeletonGraphicData, figure->GetComponentInChildren<Skeleton>());
    EXPECT_FALSE(helper->NpcSkeletonGraphicData->eventRaised.IsEmpty()) << "its events reach the helper";
}

} // namespace
