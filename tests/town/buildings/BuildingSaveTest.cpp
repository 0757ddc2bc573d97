/*
 * Checks that the buildings of a town survive saving and starting the game again, and that a
 * purchase cut off at some disk call never leaves the coins and the look at odds. The fixture
 * writes the settings, starts the managers, and Restart replaces them with new ones that read the
 * save. A building fetched before a restart belongs to the old town, so the tests call Get again
 * afterwards. The purchase test runs the buying in a forked process, which can be killed without
 * ending the test.
 */
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "quests/Quest.h"
#include "support/DiskCalls.h"
#include "support/EngineTest.h"
#include "town/buildings/BuildingProbe.h"
#include "town/buildings/LocationController.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using State = Building::State;
using testing::ElementsAre;

namespace {

constexpr char SettingsFile[] = "SettingsBundles/BuildingsSettings.asset";
// Barn_Old leaves out its step type and Barn_Repaired gives it as a number, so the reader has to
// cope with both as well as with names. The tests build to Barn_Repaired as a construction stage.
constexpr char MillAndBarn[] = R"({"type": "BuildingsSettings", "building": [
    {"name": "Mill", "steps": [
        {"name": "Mill_Old", "stepType": "Default"},
        {"name": "Mill_Scaffold", "stepType": "Progress"},
        {"name": "Mill_Red", "stepType": "Final", "status": "unlocked", "customizationData": {"price": 300}},
        {"name": "Mill_Blue", "stepType": "Final", "status": "locked", "customizationData": {"price": 400}}]},
    {"name": "Barn", "steps": [{"name": "Barn_Old"}, {"name": "Barn_Repaired", "stepType": 1}]}]})";

/// A town of a mill and a barn, which is quit and started again.
class BuildingSaveTest : public EngineTest {
protected:
    // The settings are read once, so they come before the game.
    BuildingSaveTest()
    {
        AddAsset(SettingsFile, MillAndBarn);
        Local().ClearSave();
        CreatePersistentManagers();
    }

    static GameController& Game() { return *GameController::Instance(); }
    static StorageController& Storage() { return *StorageController::Instance(); }
    static LocalStorage& Local() { return GlobalStorageController::Instance().LocalStorage; }
    /// Drops all that was not saved, as ending and starting the game does.
    static void Restart()
    {
        // The old game goes first, because the accessors above reach the managers through their
        // single instances. What SaveAll wrote is still read back after ClearSave.
        DestroyImmediately(Game().Owner());
        Local().ClearSave();
        CreatePersistentManagers();
    }

    static std::shared_ptr<Building> Get(const std::string& name)
    {
        return Game().Locations()->GetBuildingByName(name);
    }
    static void SaveAndRestart()
    {
        Storage().SaveAll();
        Restart();
    }
};

TEST_F(BuildingSaveTest, ABuildingComesBackInItsStateWithItsLookAndTheLooksThePlayerOwns)
{
    const auto mill = Get("Mill");
    mill->MakeCustomizeable();
    // Nothing here gives the player coins, so a new game has to start with at least the 300 this
    // look costs.
    ASSERT_TRUE(mill->BuyCustomiazation(mill->SkinOptions.at("Mill_Red")));
    ASSERT_TRUE(mill->TryUpdateCustomization(mill->SkinOptions.at("Mill_Red")));
    // The shop may give a look that the window does not offer.
    mill->SkinOptions.at("Mill_Blue").Purchased = true;
    Get("Barn")->StepProgress("Barn_Repaired");
    SaveAndRestart();

    const auto restored = Get("Mill");
    // The test still holds the old mill, so its address can't be reused and a different pointer
    // proves a new object.
    EXPECT_NE(restored, mill);
    EXPECT_TRUE(restored->IsCustomizable());
    EXPECT_EQ(restored->CurrentSkin(), "Mill_Red");
    EXPECT_EQ(restored->GetCurrentBuildingSkin().Name, "Mill_Red");
    EXPECT_TRUE(restored->SkinOptions.at("Mill_Red").Purchased);
    EXPECT_TRUE(restored->SkinOptions.at("Mill_Blue").Purchased);
    // The settings say locked; owning the look must win over them after loading.
    EXPECT_EQ(restored->SkinOptions.at("Mill_Blue").status, Shop::Status::unlocked);
    EXPECT_TRUE(Get("Barn")->IsBuilded());
    EXPECT_EQ(Get("Barn")->CurrentSkin(), "Barn_Repaired");

    // The saved records are what the town had, and the art shows the look once it is in.
    const auto& records = Storage().Data().buildingData.buildings;
    // The records follow the order of the settings, and the barn has no looks to buy, so its list
    // is empty.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Name, "Mill");
    EXPECT_EQ(records[0].State, State::Customizeable);
    EXPECT_THAT(records[0].Skins, ElementsAre("Mill_Red", "Mill_Blue"));
    EXPECT_TRUE(records[1].Skins.empty());
    const Ref<BuildingProbe> probe = Make<BuildingProbe>("MillObject");
    probe->buildingName = "Mill";
    // Linking comes after the restart here, so the object gets the restored look as an immediate
    // change, without a transition.
    Game().Locations()->LinkBuildings();
    EXPECT_THAT(probe->Take(), ElementsAre("force Mill_Red None"));
}

TEST_F(BuildingSaveTest, ABuildingOnItsTimerComesBackFinishedWithItsLookAndNoQuest)
{
    struct Case {
        const char* look;
        bool timerEnded;
        State after;
    };
    // The look decides the state after loading: a construction stage ends as Built, a
    // customization look as Customizeable. Whether the timer had already run out makes no
    // difference.
    for (const Case c : {Case{"Mill_Scaffold", false, State::Built}, Case{"Mill_Scaffold", true, State::Built},
                         Case{"Mill_Red", false, State::Customizeable}}) {
        const auto mill = Get("Mill");
        const auto quest = std::make_shared<Quest>();
        // Each kind of look has its own map and its own method, so the case has to pick the one
        // that accepts it.
        if (mill->SkinProgress.contains(c.look))
            mill->ChangeProgressSkin(c.look);
        else
            mill->ChangeCustomizeSkin(c.look, BuildingTransitionType::None);
        mill->StartTimedBuild(quest);
        if (c.timerEnded)
            mill->BuildTimerTimeout(false);
        // Holds both while the timer runs and while the building waits for the tap.
        ASSERT_TRUE(mill->InBuilding());
        SaveAndRestart();

        const auto restored = Get("Mill");
        EXPECT_EQ(restored->CurrentState(), c.after) << c.look << " " << c.timerEnded;
        EXPECT_EQ(restored->GetCurrentBuildingSkin().Name, c.look);
        // The quest that started the build is not linked again.
        EXPECT_FALSE(restored->Parent());
        // A tap on it asks for nothing; its quest is finished from the journal.
        restored->OnBuildingClick();
        EXPECT_EQ(restored->CurrentState(), c.after);
    }
}

TEST_F(BuildingSaveTest, ASaveReadAgainInTheRunningTownShowsItsLooksOnTheLinkedBuildings)
{
    const Ref<BuildingProbe> probe = Make<BuildingProbe>("BarnObject");
    probe->buildingName = "Barn";
    Game().Locations()->LinkBuildings();
    Get("Barn")->StepProgress("Barn_Repaired");
    Storage().SaveAll();
    const std::string saved = Storage().Data().ToString();
    // Sets the running town back, so that applying the save has something to change; the records
    // made on the way are then thrown away.
    Get("Barn")->SetInitialState(State::Default);
    probe->Take();

    const auto save = SaveUserData::Parse(saved);
    // Apply works on the buildings that already exist, so the object linked earlier is told of the
    // look without another LinkBuildings.
    save->buildingData.Apply();
    EXPECT_TRUE(Get("Barn")->IsBuilded());
    EXPECT_THAT(probe->Take(), ElementsAre("force Barn_Repaired None"));
}

TEST_F(BuildingSaveTest, ALookBoughtAndEndedAtAnyMomentTakesItsPriceOnlyWithTheLook)
{
    // Each round buys the look afresh and dies one disk call later than the round before, until a
    // purchase gets through untouched. The bound of 50 keeps a purchase that never gets through
    // from looping forever.
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 50) << "the purchase never ended by itself";
        const auto mill = Get("Mill");
        if (!mill->IsCustomizable())
            mill->MakeCustomizeable();
        // A round may have left the look owned and the coins spent, so both are put right and
        // saved before the next. This save is the state that a purchase cut off early must fall
        // back to.
        mill->SkinOptions.at("Mill_Red").Purchased = false;
        if (Game().GetCoins() < 300)
            Game().AddCoins(300, true);
        Storage().SaveAll();
        const int coins = Game().GetCoins();
        const pid_t player = fork();
        ASSERT_NE(player, -1);
        if (player == 0) {
            disk_calls::KillBefore(step);
            mill->BuyCustomiazation(mill->SkinOptions.at("Mill_Red"));
            // Leaves without running exit handlers or destructors, so the child neither writes
            // more nor goes on with the rest of the tests.
            _exit(0);
        }
        int status = 0;
        // The parent waits for the child to end, so the disk no longer changes when Restart reads
        // it. The parent's own memory knows nothing of the purchase.
        waitpid(player, &status, 0);
        Restart();
        const int spent = coins - Game().GetCoins();
        const bool owned = Get("Mill")->SkinOptions.at("Mill_Red").Purchased;
        // Two outcomes are allowed: nothing spent and not owned, or 300 spent and owned.
        EXPECT_TRUE((spent == 0 && !owned) || (spent == 300 && owned))
            << "killed before disk call " << step << ": " << spent << " coins spent, the look " << (owned ? "" : "not ")
            << "owned";
        // A child that ended by itself made the whole purchase, so there is no later disk call
        // left to try.
        if (!WIFSIGNALED(status)) {
            EXPECT_TRUE(owned);
            break;
        }
    }
}

} // namespace
