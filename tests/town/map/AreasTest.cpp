/*
 * Checks how the town's areas are looked up, opened, shown and saved. Plain tests cover the
 * settings and the animal areas' coins and keys on hand-made data. The episode tests run in a
 * whole town: the popup's check for a new episode sets the unlocked index and saves it, while the
 * picture on the town screen follows later, when the popup closes or TryUpdateEpisodeImage is
 * called. The last test writes levels and coins, restarts the game and reads them back, with quest
 * and journal texts of its own.
 */
#include "content/AssetBundlesLoader.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "events/daily/DailyBonusController.h"
#include "player/StorageController.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "player/save/SaveUserData.h"
#include "quests/AnimalAreaPack.h"
#include "quests/QuestSystem.h"
#include "quests/journal/JournalController.h"
#include "support/PlayerTest.h"
#include "support/TownTest.h"
#include "town/map/AnimalAreaController.h"
#include "town/map/AreaEpisodeImage.h"
#include "town/map/AreaRewards.h"
#include "town/map/AreaSettings.h"
#include "town/map/UIEpisodePopup.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Asset<AreaRewards> Reward(int level)
{
    const auto reward = std::make_shared<AreaRewards>();
    reward->level = level;
    return reward;
}

/// Three areas whose ids are out of order and whose rewards lie at other levels than the areas.
AreaSettings ThreeAreas()
{
    AreaSettings settings;
    // Woods, id 2, stands before Bay, id 1, so a lookup by list position would return Woods for id
    // 1. Bay opens at level 20 but its reward lies at 25, so mixing up the two levels shows as
    // well.
    settings.AreaDatas = {
        {.name = "Square", .id = 0, .level = 1, .Dsc = "first", .number = "1", .AreaReward = Reward(1)},
        {.name = "Woods", .id = 2, .level = 40, .Dsc = "third", .number = "3"},
        {.name = "Bay", .id = 1, .level = 20, .Dsc = "second", .number = "2", .AreaReward = Reward(25)}};
    return settings;
}

TEST(AreaSettingsTest, LooksAreasUpByIdAndRewardsByTheirOwnLevel)
{
    const AreaSettings settings = ThreeAreas();
    EXPECT_EQ(settings.GetNameByID(1), "Bay");
    EXPECT_EQ(settings.GetDscByID(2), "third");
    EXPECT_EQ(settings.GetNumberByID(0), "1");
    EXPECT_EQ(settings.GetLevelByID(2), 40);
    // 3 is one past the highest id and -1 lies below the lowest. Texts come back as nullopt and
    // the image as null, but GetLevelByID throws, so its callers need an id that exists.
    for (const int missing : {3, -1}) {
        EXPECT_EQ(settings.GetNameByID(missing), std::nullopt) << missing;
        EXPECT_EQ(settings.GetDscByID(missing), std::nullopt) << missing;
        EXPECT_EQ(settings.GetNumberByID(missing), std::nullopt) << missing;
        EXPECT_EQ(settings.GetImageByID(missing), nullptr) << missing;
    }
    EXPECT_THROW(settings.GetLevelByID(3), Error);

    // The reward of the bay lies at level 25, not at the bay's level or id.
    EXPECT_EQ(settings.GetGiftNodeByID(25), settings.AreaDatas[2].AreaReward);
    EXPECT_EQ(settings.GetGiftNodeByID(20), nullptr);
    // 1 is both the bay's id and the level of the square's reward. The square's reward comes back,
    // so the number is read as a level despite the method's name.
    EXPECT_EQ(settings.GetGiftNodeByID(1), settings.AreaDatas[0].AreaReward);
    // The woods have no reward at all.
    EXPECT_EQ(settings.GetGiftNodeByID(40), nullptr);
}

TEST(AnimalAreaTest, SpendsCoinsOnlyWhenThereAreEnough)
{
    AnimalAreaData area{.key = "zoo", .currentCoins = 4};
    // A failed payment takes nothing: 4 coins stay 4. An exact one is allowed and leaves 5 - 5 =
    // 0.
    EXPECT_FALSE(area.TrySubstractCoins(5));
    EXPECT_EQ(area.currentCoins, 4);
    area.currentCoins = 5;
    EXPECT_TRUE(area.TrySubstractCoins(5));
    EXPECT_EQ(area.currentCoins, 0);
}

TEST(AnimalAreaTest, FindsAreasByKey)
{
    AnimalAreaController areas;
    const auto zoo = std::make_shared<AnimalAreaData>(AnimalAreaData{.key = "zoo"});
    areas.animalAreas["zoo"] = zoo;
    // Starts out filled, so the failed lookup below proves that TryGetData clears it and leaves no
    // old area behind.
    std::shared_ptr<AnimalAreaData> found = zoo;
    EXPECT_FALSE(areas.TryGetData("farm", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(areas.GetData("farm"), nullptr);
    EXPECT_TRUE(areas.TryGetData("zoo", found));
    EXPECT_EQ(found, zoo);
    EXPECT_EQ(areas.GetData("zoo"), zoo);
}

using AnimalAreaLoadTest = EngineTest;

TEST_F(AnimalAreaLoadTest, TakesAnAreaForEachPackOfTheStoryInItsOrderAndKeepsThoseItHas)
{
    const auto story = QuestSystem::CreateInstance(false);
    const auto farm = std::make_shared<AnimalAreaPack>();
    const auto pond = std::make_shared<AnimalAreaPack>();
    story->AnimalAreaPacks["farm"] = farm;
    story->AnimalAreaPacks["pond"] = pond;
    AnimalAreaController areas;
    areas.LoadFromQuestSystem(*story);
    std::vector<std::string> keys;
    for (const auto& [key, area] : areas.animalAreas) {
        keys.push_back(key);
        EXPECT_EQ(area->key, key);
    }
    EXPECT_THAT(keys, testing::ElementsAre("farm", "pond"));
    EXPECT_EQ(areas.GetData("farm")->questPack, farm);
    EXPECT_EQ(areas.GetData("pond")->questPack, pond);

    // Loading again after a pack has been added keeps the coins of an area the player has been in.
    areas.GetData("farm")->currentCoins = 7;
    story->AnimalAreaPacks["meadow"] = std::make_shared<AnimalAreaPack>();
    areas.LoadFromQuestSystem(*story);
    EXPECT_EQ(areas.animalAreas.size(), 3u);
    // Were the area replaced on the second load, the 7 coins would be gone.
    EXPECT_EQ(areas.GetData("farm")->currentCoins, 7);
    EXPECT_EQ(areas.GetData("meadow")->key, "meadow");
}

class EpisodeTest : public TownTest {
protected:
    EpisodeTest() : settings(AssetBundlesLoader::GetAreaDataAsset("", "AreaSettings"))
    {
        popup = UIMainController::Instance()->GetWindow<UIEpisodePopup>(UIEpisodePopup::NameId);
        // The daily bonus would come between the episode and the next task window.
        DailyBonusController::Instance()->Settings()->newDailyBonus = false;
    }

    // What the town screen shows now, whereas PictureOfArea gives what the settings hold for an
    // id. Tests compare the two to see whether the screen has caught up.
    Asset<Sprite> Picture() const { return screen->areaEpisodeImage->GetComponent<Image>()->GetSprite(); }
    Asset<Sprite> PictureOfArea(int id) const { return settings->GetImageByID(id); }
    // Reads the storage again before looking, so the answer is what was written and not what the
    // running game last held.
    static int SavedIndex()
    {
        StorageController::Instance()->ReadAll();
        return StorageController::Instance()->Data().areaData.index;
    }

    Asset<AreaSettings> settings;
    Ref<UIEpisodePopup> popup;
};

TEST_F(EpisodeTest, TheTownHasFourAreasOverTheCampaignWithAPictureEach)
{
    ASSERT_EQ(settings->AreaDatas.size(), 4u);
    int previous = 0;
    for (int id = 0; id < 4; ++id) {
        EXPECT_GT(settings->GetLevelByID(id), previous) << id;
        previous = settings->GetLevelByID(id);
        EXPECT_TRUE(PictureOfArea(id)) << id;
        // The reward is looked up by the area's own level, which would fail for the bay of
        // ThreeAreas, and the id serves as the place in the list. An area without a reward passes
        // too, with null on both sides.
        EXPECT_EQ(settings->GetGiftNodeByID(previous), settings->AreaDatas[id].AreaReward) << id;
    }
    EXPECT_EQ(screen->areaEpisodeImage->BG.size(), 4u);
    // EpisodeIndex counts from 1: unlocked index 0 gives 1, and index 2 further down gives 3.
    EXPECT_EQ(AreaEpisodeImage::EpisodeIndex(), 1);
}

TEST_F(EpisodeTest, OnlyTheExactLevelOfAnAreaOpensItAndSaves)
{
    const int bay = settings->GetLevelByID(1);
    EXPECT_FALSE(popup->IsNewEpisodeUnlocked(bay + 1));
    EXPECT_EQ(game->AreaUnlockedIndex, 0);
    EXPECT_EQ(SavedIndex(), 0);

    ASSERT_TRUE(popup->IsNewEpisodeUnlocked(bay));
    EXPECT_EQ(game->AreaUnlockedIndex, 1);
    EXPECT_EQ(settings->GetBgByID(), 1);
    EXPECT_EQ(SavedIndex(), 1);
    EXPECT_EQ(AreaEpisodeImage::EpisodeIndex(), 2);
    // The town screen keeps the old picture until the popups of the new area have gone.
    EXPECT_NE(Picture(), PictureOfArea(1));
    UIEpisodePopup::TryUpdateEpisodeImage();
    EXPECT_EQ(Picture(), PictureOfArea(1));

    // A later level that no area has leaves it all as it is.
    EXPECT_FALSE(popup->IsNewEpisodeUnlocked(bay + 1));
    EXPECT_EQ(game->AreaUnlockedIndex, 1);
    // The check above opened nothing, so Unlocked is false even though an earlier one in this test
    // succeeded.
    EXPECT_FALSE(popup->Unlocked());
}

TEST_F(EpisodeTest, AnAreaListWithAGapInItsNumbersStillOpensItsOtherAreas)
{
    // The popup reads the same settings.
    settings->AreaDatas[1].id = 7;
    // Id 1 is missing now and 7 lies beyond the town's four areas, so the second area's level
    // opens nothing. The search must still get past the gap to reach id 2.
    EXPECT_FALSE(popup->IsNewEpisodeUnlocked(settings->AreaDatas[1].level));
    EXPECT_EQ(game->AreaUnlockedIndex, 0);
    ASSERT_TRUE(popup->IsNewEpisodeUnlocked(settings->GetLevelByID(2)));
    EXPECT_EQ(game->AreaUnlockedIndex, 2);
}

TEST_F(EpisodeTest, ASavedAreaShowsItsPicture)
{
    AreaData section;
    section.index = 2;
    section.Apply();
    EXPECT_EQ(game->AreaUnlockedIndex, 2);
    EXPECT_EQ(Picture(), PictureOfArea(2));
    EXPECT_EQ(AreaEpisodeImage::EpisodeIndex(), 3);

    // An area that this town lacks keeps the picture.
    section.index = 9;
    section.Apply();
    // The index is taken as it comes, even 9 in a town of four areas, so it can't be relied on to
    // have a picture.
    EXPECT_EQ(game->AreaUnlockedIndex, 9);
    EXPECT_EQ(Picture(), PictureOfArea(2));
}

TEST_F(EpisodeTest, ThePictureTakesTapsOnlyWhenAllowed)
{
    screen->EnableLevelButtonAndAreaImage(false);
    EXPECT_FALSE(screen->areaEpisodeImage->GetComponent<Button>()->interactable);
    screen->EnableLevelButtonAndAreaImage(true);
    EXPECT_TRUE(screen->areaEpisodeImage->GetComponent<Button>()->interactable);
}

TEST_F(EpisodeTest, ThePopupShowsTheAreaRunsItsCallbackOnceAndGivesTheHudBack)
{
    // This check has to come first: it makes area 3 the unlocked one, and the popup then shows
    // that area's picture.
    ASSERT_TRUE(popup->IsNewEpisodeUnlocked(settings->GetLevelByID(3)));
    int calls = 0;
    popup->SetCallback([&] { ++calls; });
    popup->OpenPopup();
    RunSeconds(0.5);
    EXPECT_TRUE(popup->IsWindowCompletelyOpen());
    EXPECT_FALSE(IsShown("PlayArea"));
    EXPECT_EQ(popup->Owner()->Find("Panel/Icon")->GetComponent<Image>()->GetSprite(), PictureOfArea(3));

    gametool::Play("tap UIEpisodePopup/Panel/Buttons/Accept");
    RunSeconds(0.5);
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Picture(), PictureOfArea(3));
    EXPECT_TRUE(IsShown("PlayArea"));

    popup->OpenPopup();
    RunSeconds(0.5);
    // The second round closes without a new callback being set. The count stays at 1, so a
    // callback is dropped once it has run and does not fire for a later opening.
    popup->CloseWindow();
    RunSeconds(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(EpisodeTest, ReturningToTheTownAtAnAreasLevelOpensItAndShowsItsPicture)
{
    ReachLevel(settings->GetLevelByID(1));
    game->showNext = false;
    const int coins = game->GetCoins();
    const RoutineHandle entry = game->StartRoutine(game->EventsAndGiftBoxCheckRoutine());
    // The area's gift box comes first, and the entry waits until the player is done with it.
    const auto box = UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
    ASSERT_TRUE(RunUntil([&] { return box->IsWindowCompletelyOpen(); }));
    // Two seconds with the box untouched show that the entry waits for the player and does not run
    // on by itself.
    RunSeconds(2);
    EXPECT_FALSE(entry.IsDone());
    box->OnClickOpenBoxButton();
    RunSeconds(4);
    box->OnClickClosedButton();
    ASSERT_TRUE(RunUntil([&] { return entry.IsDone(); }));
    // The 300 coins come on top of what the player had before the entry began, which is why the
    // count is taken before StartRoutine.
    EXPECT_EQ(game->GetCoins(), coins + 300);
    EXPECT_EQ(game->AreaUnlockedIndex, 1);
    EXPECT_EQ(Picture(), PictureOfArea(1));
    EXPECT_EQ(SavedIndex(), 1);
}

class AreaSaveTest : public PlayerTest {
protected:
    AreaSaveTest()
    {
        // Farm and pond stand both in the quests, from which the areas are made, and in the
        // journal, where one of them gets unlocked. The texts are changed in the loaded assets and
        // take effect at the Restart below, when the game is set up anew.
        Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<q><mainstory><chapter id="first"><day>
            <quest id="fountain_clear" questsOnStart="" questsOnFinish=""/></day></chapter></mainstory>
          <animalareas>
            <animalarea id="farm"><quests><quest id="f1" questsOnStart="" questsOnFinish=""/></quests></animalarea>
            <animalarea id="pond"><quests><quest id="p1" questsOnStart="" questsOnFinish=""/></quests></animalarea>
          </animalareas></q>)";
        Assets::Load<TextAsset>("SettingsBundles/journal")->text =
            R"(<journal><animalareas><area id="farm"/><area id="pond"/></animalareas></journal>)";
        Restart();
    }

    // Looks the area up afresh at each call, because a pointer kept from before a restart would
    // show the old game's values. The result is null when the story has no such area.
    static std::shared_ptr<AnimalAreaData> Area(const std::string& key)
    {
        return Game().AnimalAreaController()->GetData(key);
    }
};

TEST_F(AreaSaveTest, TheLevelsAndCoinsOfEachAreaComeBackAfterARestart)
{
    ASSERT_TRUE(Area("farm") && Area("pond"));
    Area("farm")->currentLevel = 3;
    Area("farm")->currentCoins = 12;
    Area("pond")->currentLevel = 1;
    Game().Journal()->UnlockAnimalArea("pond");
    ASSERT_TRUE(Storage().SaveAll(false));
    // A second write keeps what the first one wrote.
    ASSERT_TRUE(Storage().SaveAll(false));

    Restart();
    EXPECT_EQ(Area("farm")->currentLevel, 3);
    EXPECT_EQ(Area("farm")->currentCoins, 12);
    EXPECT_EQ(Area("pond")->currentLevel, 1);
    // The pond's coins were not touched, so 0 shows that the farm's 12 did not end up in the wrong
    // record.
    EXPECT_EQ(Area("pond")->currentCoins, 0);
    EXPECT_TRUE(Game().IsAnyAreaUnlocked());
    // An area that the story no longer lists keeps its record for when it comes back.
    Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<q><animalareas>
            <animalarea id="pond"><quests><quest id="p1" questsOnStart="" questsOnFinish=""/></quests></animalarea>
          </animalareas></q>)";
    Restart();
    EXPECT_FALSE(Area("farm"));
    // The game has no farm at this point, so a save built from the live areas alone would drop its
    // level 3. The stored record has to be carried over.
    ASSERT_TRUE(Storage().SaveAll(false));
    const auto& areas = Storage().Data().areaData.areas;
    const auto farm = std::ranges::find(areas, std::string("farm"), &AreaData::SAreaData::key);
    ASSERT_NE(farm, areas.end());
    EXPECT_EQ(farm->currentLevel, 3);
}

} // namespace
