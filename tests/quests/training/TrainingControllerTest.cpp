/*
 * Runs the trainings through their whole life: status, availability, buying and playing steps, the
 * closing cutscene, saving, loading and repair. The items live in the TrainingController, the
 * level of each item's match-3 track in the player's progress, and the saved copy in the storage;
 * a test changes one of them and checks that the others follow. An item's progress and its track
 * level move together, with the level one ahead: two steps done means track level 3.
 */
#include "quests/training/TrainingController.h"

#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/ConditionNode.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelPlace.h"
#include "player/AdditionalMatch3Data.h"
#include "player/RepairSaveManager.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "quests/training/TrainingItem.h"
#include "quests/training/TrainingSettings.h"
#include "support/FixedCondition.h"
#include "support/TownTest.h"

using Status = Shop::Status;
using Training::AnimalType;

namespace {

/// The town with the trainings of the game's settings: the tiger's balance (three steps, open), the lion's roar (two
/// steps, open) and the zebra's stripes (two steps, locked).
class TrainingControllerTest : public TownTest {
protected:
    static Ref<TrainingController> Trainings() { return TrainingController::Instance(); }
    // A reference into the stored data, so a test can edit it in place. Update fills it from the
    // controller, and Apply carries it back to the items.
    static TrainingData& Saved() { return StorageController::Instance()->Data().trainingData; }

    static Asset<TrainingItem> Item(const std::string& key)
    {
        // Throws for an unknown key, so that a misspelt one ends the test with its name and no
        // caller has to check for null.
        for (const auto& item : Trainings()->trainingItems)
            if (item->key == key)
                return item;
        throw std::runtime_error("no training " + key);
    }
    static std::vector<std::string> Keys(const TrainingController::Items& items)
    {
        std::vector<std::string> keys;
        for (const auto& item : items)
            keys.push_back(item->key);
        return keys;
    }
    static std::vector<Status> Statuses()
    {
        // The order is that of trainingItems: tiger, lion, zebra. The expected lists below are
        // written in this order.
        std::vector<Status> statuses;
        for (const auto& item : Trainings()->trainingItems)
            statuses.push_back(item->currentStatus);
        return statuses;
    }
    static int TrackLevel(const std::string& key)
    {
        // Takes the key of the track, such as "tiger_balance", which differs from the item's own
        // key "TigerBalance".
        return GameController::Instance()->GetMatch3Level(key, Match3Type::Training);
    }
    int Coins() const { return game->GetCurrency(SoftCurrencyType::Coins); }
};

TEST_F(TrainingControllerTest, ItemsComeInTheSettingsOrderWithTheirConfiguredStatus)
{
    const auto trainings = Trainings();
    EXPECT_TRUE(trainings->isOn);
    // The feature is on, but not yet available to the player; tests that need it available set
    // this flag themselves.
    EXPECT_FALSE(trainings->isAvailable);
    EXPECT_EQ(trainings->TrainingFUEName(), "open_training");
    EXPECT_EQ(Keys(trainings->trainingItems), (std::vector<std::string>{"TigerBalance", "LionRoar", "ZebraStripes"}));
    EXPECT_EQ(Statuses(), (std::vector{Status::unlocked, Status::unlocked, Status::locked}));
    EXPECT_EQ(Keys(trainings->GetTrainingItems(AnimalType::lions)), std::vector<std::string>{"LionRoar"});
    // A species without trainings gives an empty list, not an error.
    EXPECT_TRUE(trainings->GetTrainingItems(AnimalType::rhinos).empty());

    // A second start keeps the items it has and their state.
    Item("LionRoar")->currentStatus = Status::locked;
    trainings->Init();
    EXPECT_EQ(trainings->trainingItems.size(), 3u);
    EXPECT_EQ(Item("LionRoar")->currentStatus, Status::locked);
}

TEST_F(TrainingControllerTest, StatusOperationsChangeOnlyTheItemWithTheKey)
{
    Trainings()->UnlockTrainingItem("ZebraStripes");
    Trainings()->SetTrainingItemStatus("TigerBalance", Status::locked);
    // An unknown key is ignored: it neither throws nor adds an item.
    Trainings()->UnlockTrainingItem("Nothing");
    EXPECT_EQ(Statuses(), (std::vector{Status::locked, Status::unlocked, Status::unlocked}));
}

TEST_F(TrainingControllerTest, AvailabilityNeedsTheFeatureAndAnOpenUnfinishedItemOfTheSettings)
{
    const auto trainings = Trainings();
    // The tiger and the lion are open already, so it is the missing isAvailable flag alone that
    // keeps both answers false.
    EXPECT_FALSE(trainings->IsAnyTrainingAvailable());
    EXPECT_FALSE(trainings->IsTrainingAvailable(AnimalType::tigers));
    trainings->isAvailable = true;
    // The name must be the whole name of a species, but its case does not matter: "LIONS" is
    // found, "tiger" is not. A number such as "6" is no name either. The zebra fails for its
    // configured lock and the rhinos for having no item.
    for (const auto& [name, available] :
         {std::pair{"tigers", true}, std::pair{"Tigers", true}, std::pair{"LIONS", true}, std::pair{"zebras", false},
          std::pair{"rhinos", false}, std::pair{"tiger", false}, std::pair{"", false}, std::pair{"6", false}})
        EXPECT_EQ(trainings->IsTrainingAvailable(std::string(name)), available) << name;

    // The configured status counts, not the one in play; a played cutscene closes an item.
    Item("ZebraStripes")->currentStatus = Status::unlocked;
    EXPECT_FALSE(trainings->IsTrainingAvailable(AnimalType::zebras));
    Item("TigerBalance")->cutsceneState = CutsceneState::Finished;
    EXPECT_FALSE(trainings->IsTrainingAvailable(AnimalType::tigers));
    // The lion is still open and unfinished, which is enough for the general question until its
    // cutscene is finished too.
    EXPECT_TRUE(trainings->IsAnyTrainingAvailable());
    Item("LionRoar")->cutsceneState = CutsceneState::Finished;
    EXPECT_FALSE(trainings->IsAnyTrainingAvailable());

    // Nothing is available any more, yet not all is finished: the zebra counts here although it is
    // locked in the settings.
    EXPECT_FALSE(trainings->IsAllTrainingFinished());
    Item("ZebraStripes")->cutsceneState = CutsceneState::Finished;
    EXPECT_TRUE(trainings->IsAllTrainingFinished());
}

TEST_F(TrainingControllerTest, TheLastConditionOfAnItemDecidesItsStatus)
{
    // True and then false must lock the tiger; if one true condition were enough, it would stay
    // open.
    Item("TigerBalance")->conditions = {std::make_shared<FixedConditionNode>(true),
                                        std::make_shared<FixedConditionNode>(false)};
    const auto opens = std::make_shared<FixedConditionNode>(true);
    // The null at the end is skipped, so the true condition before it is the last one that counts
    // and the zebra opens.
    Item("ZebraStripes")->conditions = {std::make_shared<FixedConditionNode>(false), opens, nullptr};
    Trainings()->CheckItemsConditions();
    // An item without conditions keeps its status.
    EXPECT_EQ(Statuses(), (std::vector{Status::locked, Status::unlocked, Status::unlocked}));
    // The condition is kept in a variable to read its counter: one check of the items updates it
    // once.
    EXPECT_EQ(opens->condition->updates, 1);
}

TEST_F(TrainingControllerTest, BuyingPaysForTheNextStepAndMovesTheTrackOn)
{
    const auto tiger = Item("TigerBalance");
    // 360 coins pay the first two steps, 150 and 200, and leave 10, which is too little for the
    // third.
    game->SetCurrency(360, SoftCurrencyType::Coins);
    ASSERT_TRUE(tiger->GetCurrentPrice());
    EXPECT_EQ(tiger->GetCurrentPrice()->value, 150);
    tiger->BuyAction();
    EXPECT_EQ(tiger->upgrade.upgrade.currentProgress, 1);
    EXPECT_EQ(Coins(), 210);
    // A bought step counts like a won level, so the track moves from level 1 to 2 along with the
    // progress.
    EXPECT_EQ(TrackLevel("tiger_balance"), 2);
    EXPECT_EQ(tiger->GetCurrentPrice()->value, 200);
    tiger->BuyAction();

    // Too few coins for the 250 of the last step: nothing changes.
    tiger->BuyAction();
    EXPECT_EQ(tiger->upgrade.upgrade.currentProgress, 2);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(TrackLevel("tiger_balance"), 3);

    // At full progress there is no price, and neither buying nor playing does anything.
    game->SetCurrency(1000, SoftCurrencyType::Coins);
    tiger->BuyAction();
    EXPECT_FALSE(tiger->GetCurrentPrice());
    tiger->BuyAction();
    tiger->PlayAction();
    EXPECT_EQ(tiger->upgrade.upgrade.currentProgress, 3);
    // Only one purchase of 250 was taken from the 1000; the second call at full progress cost
    // nothing.
    EXPECT_EQ(Coins(), 750);
    // These are the two traces that PlayAction leaves when steps remain: the remembered item and
    // the open task window. Neither may appear here.
    EXPECT_EQ(Trainings()->CurrentTrainingItem(), nullptr);
    EXPECT_EQ(OpenWindows().find(UIConstants::WINDOW_MATCH3TASK), std::string::npos);
}

TEST_F(TrainingControllerTest, PlayingOpensTheTrackLevelAndRemembersTheItem)
{
    const auto lion = Item("LionRoar");
    // Sets the static level fields to the item's track and makes the item the current one, so that
    // a later win can be credited to it.
    lion->PlayAction();
    RunSeconds(1);
    EXPECT_NE(OpenWindows().find(UIConstants::WINDOW_MATCH3TASK), std::string::npos) << OpenWindows();
    EXPECT_EQ(Match3Engine::LevelLoadController::Match3Type, Match3Type::Training);
    EXPECT_EQ(Match3Engine::LevelLoadController::LevelKey, "lion_roar");
    EXPECT_EQ(Trainings()->CurrentTrainingItem(), lion);

    // A won level of that track counts for it at once, and moves the track on; one of another track does not.
    game->CompleteMatch3Level({});
    EXPECT_EQ(lion->upgrade.upgrade.currentProgress, 1);
    EXPECT_EQ(TrackLevel("lion_roar"), 2);
    // Only the key of the played level changes; the lion stays the current item. The progress must
    // hold because the key no longer matches the lion's track.
    Match3Engine::LevelLoadController::LevelKey = "tiger_balance";
    Trainings()->TryIncreaseCurrentTrainingItemProgress();
    EXPECT_EQ(lion->upgrade.upgrade.currentProgress, 1);
}

TEST_F(TrainingControllerTest, TheClosingCutsceneIsRecordedOnceAndReplayedOnlyAfterwards)
{
    const auto tiger = Item("TigerBalance");
    // The replay does nothing before the first showing is recorded, so the state must still be
    // NotOpen.
    tiger->PlayForceCutSceneAction();
    EXPECT_EQ(tiger->cutsceneState, CutsceneState::NotOpen);
    // Recording the cutscene does not depend on the progress: no step has been done here.
    tiger->PlayCutSceneAction();
    EXPECT_TRUE(tiger->Finished());
    tiger->PlayCutSceneAction();
    tiger->PlayForceCutSceneAction();
    EXPECT_TRUE(tiger->Finished());
    // Without its asset nothing is queued, so nothing runs.
    EXPECT_FALSE(ActionManager::IsRunning());
}

TEST_F(TrainingControllerTest, TheSaveKeepsOnlyItemsThatWereEverOpened)
{
    const auto trainings = Trainings();
    trainings->isAvailable = true;
    // Progress and cutscene state are set on the live items; the save learns of them only through
    // Update.
    Item("LionRoar")->upgrade.upgrade.currentProgress = 1;
    Item("TigerBalance")->cutsceneState = CutsceneState::Finished;
    Saved().Update();
    EXPECT_TRUE(Saved().isAvailable);
    EXPECT_FALSE(Saved().isTrainingFUEWatched);
    // The zebra is missing because it was never open. The entries follow the settings' order,
    // tiger before lion, not the order of the changes above.
    ASSERT_EQ(Saved().trainings.size(), 2u);
    EXPECT_EQ(Saved().trainings[0].key, "TigerBalance");
    EXPECT_EQ(Saved().trainings[0].cutsceneState, CutsceneState::Finished);
    EXPECT_EQ(Saved().trainings[1].key, "LionRoar");
    EXPECT_EQ(Saved().trainings[1].progress, 1);

    // Once opened it is added; an entry that is there follows its item, also when the item is locked again.
    trainings->UnlockTrainingItem("ZebraStripes");
    trainings->SetTrainingItemStatus("LionRoar", Status::locked);
    Saved().Update();
    // The zebra is added at the end, and the lion keeps its place at index 1 with its new status.
    ASSERT_EQ(Saved().trainings.size(), 3u);
    EXPECT_EQ(Saved().trainings[1].status, Status::locked);
    EXPECT_EQ(Saved().trainings[2].key, "ZebraStripes");
}

TEST_F(TrainingControllerTest, ApplyingTheSaveRestoresTheItemsItNames)
{
    Saved().isAvailable = true;
    Saved().isTrainingFUEWatched = true;
    // An entry holds key, status, progress and cutscene state. The first names no existing item
    // and must be passed over, and the other two stand in another order than the settings, so
    // entries have to be matched by key.
    Saved().trainings = {{"Gone", Status::unlocked, 4, CutsceneState::Finished},
                         {"ZebraStripes", Status::unlocked, 2, CutsceneState::Finished},
                         {"LionRoar", Status::locked, 1, CutsceneState::NotOpen}};
    Saved().Apply();
    EXPECT_TRUE(Trainings()->isAvailable);
    EXPECT_TRUE(Trainings()->isTrainingFUEWatched);
    // The tiger is not in the save, so it keeps its configured status and, as checked below, a
    // progress of 0.
    EXPECT_EQ(Statuses(), (std::vector{Status::unlocked, Status::locked, Status::unlocked}));
    EXPECT_EQ(Item("ZebraStripes")->upgrade.upgrade.currentProgress, 2);
    EXPECT_TRUE(Item("ZebraStripes")->Finished());
    EXPECT_EQ(Item("LionRoar")->upgrade.upgrade.currentProgress, 1);
    EXPECT_EQ(Item("TigerBalance")->upgrade.upgrade.currentProgress, 0);
}

TEST_F(TrainingControllerTest, EachTrainingHasALevelForEveryStepAndItsTrackEndsWithTheLast)
{
    using Match3Engine::LevelLoadController;
    for (const auto& item : Trainings()->trainingItems) {
        // Checks the settings against each other: the progress field of a track is its number of
        // steps, and the levels and prices must reach that far.
        const UpgradableItem& track = item->upgrade.upgrade;
        EXPECT_EQ(track.match3Type, Match3Type::Training) << item->key;
        EXPECT_EQ(game->GameSettings()->GetMaxMatch3Level(Match3Type::Training, track.match3TypeKey), track.progress)
            << item->key;
        EXPECT_EQ(TrackLevel(track.match3TypeKey), 1) << item->key;
        // Each step has its own price, so a shorter list would leave a step without one; a longer
        // list is allowed.
        EXPECT_GE(item->upgrade.prices.size(), static_cast<size_t>(track.progress)) << item->key;
        EXPECT_NE(item->GetIconPrefab(), nullptr) << item->key;
        // OfLevel is given only a number, so the key and the type have to be set first for it to
        // find the levels of this track.
        LevelLoadController::SetKey(track.match3TypeKey);
        LevelLoadController::SetMatch3Type(Match3Type::Training);
        for (int level = 1; level <= track.progress; ++level)
            EXPECT_NE(Match3Engine::LevelPlace::OfLevel(level).ReadDesigned(), nullptr) << item->key << " " << level;
    }
}

TEST_F(TrainingControllerTest, TheRepairTakesProgressFromTheTrackLevels)
{
    // Level 3 is the one to play next, so levels 1 and 2 are won and the repair must give 2. The
    // tiger's track still stands at level 1, which gives 0.
    GameController::GetProgress().FindMatch3Data("lion_roar", Match3Type::Training)->level = 3;
    RepairSaveManager().RepairSave();
    EXPECT_EQ(Item("LionRoar")->upgrade.upgrade.currentProgress, 2);
    EXPECT_EQ(Item("TigerBalance")->upgrade.upgrade.currentProgress, 0);
}

} // namespace
