/*
 * Drives one building through its life: reading its looks from the settings, construction by the
 * story, timed builds and customization. The fixture's mill has a probe as its object, so each
 * test checks both the building's own state and the list of changes the object was asked to show.
 * The probe's Take empties that list, so a check covers only what came after the last one. Refused
 * changes are checked as closely as accepted ones: they leave state, look and coins as they were,
 * and the object hears nothing.
 */
#include "town/buildings/Building.h"

#include "quests/Quest.h"
#include "support/PlayerTest.h"
#include "town/buildings/BuildingProbe.h"
#include "town/map/CameraController.h"

using namespace engine;
using State = Building::State;
using Transition = BuildingTransitionType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the map's order, so the tests can also check that looks stay in the order of the settings.
std::vector<std::string> Names(const OrderedMap<std::string, BuildingSkinOption>& skins)
{
    std::vector<std::string> names;
    for (const auto& [name, option] : skins)
        names.push_back(name);
    return names;
}

class BuildingTest : public PlayerTest {
protected:
    BuildingTest() : mill(std::make_shared<Building>("Mill"))
    {
        // The settings are read before the object is linked. Linking makes the object show a look,
        // and that record is thrown away so that each test starts with an empty list.
        mill->ReadFromBuildingData(MillData());
        probe = Make<BuildingProbe>("Mill");
        mill->SetGameObject(probe);
        probe->Take();
    }

    /// Whether the game would come back with coins that were given without a save.
    bool Saves(const std::function<void()>& change)
    {
        // Adds 50 coins that nothing saves, makes the change and starts the game again. If the
        // change saved, the coins were saved along with it: 100 becomes 150 and stays so, while
        // without a save it is back to 100. The mill belongs to the test, so it can be used again
        // after the restart.
        const int coins = Game().GetCoins();
        Game().AddCurrency(50, SoftCurrencyType::Coins);
        change();
        Restart();
        return Game().GetCoins() == coins + 50;
    }

    std::shared_ptr<Building> mill;
    Ref<BuildingProbe> probe;
};

TEST_F(BuildingTest, TheSettingsSortItsLooksAndTheLastDefaultStepCounts)
{
    EXPECT_EQ(mill->DefaultSkin.Name, "Mill_Old");
    EXPECT_THAT(Names(mill->SkinProgress), ElementsAre("Mill_Scaffold", "Mill_Repaired"));
    EXPECT_THAT(Names(mill->SkinOptions), ElementsAre("Mill_Red", "Mill_Blue", "Mill_Gold"));
    const BuildingSkinOption& gold = mill->SkinOptions.at("Mill_Gold");
    EXPECT_EQ(gold.BuildingId, "Mill");
    EXPECT_EQ(gold.BackofficeId, 7);
    EXPECT_EQ(gold.Price, 900);
    EXPECT_EQ(gold.UISprite, "mill_7");
    EXPECT_EQ(gold.status, Shop::Status::locked);
    EXPECT_FALSE(gold.Purchased);
    // The default customization is the first look in the settings order.
    EXPECT_EQ(mill->GetDefaultCustomizeSkin(), &mill->SkinOptions.at("Mill_Red"));

    // Reading again shows the default look and forgets what was bought, but not where the building stands.
    mill->SkinOptions.at("Mill_Red").Purchased = true;
    mill->StepProgress("Mill_Repaired");
    probe->Take();
    mill->ReadFromBuildingData(MillData());
    EXPECT_FALSE(mill->SkinOptions.at("Mill_Red").Purchased);
    EXPECT_EQ(mill->CurrentState(), State::Built);
    EXPECT_EQ(mill->CurrentSkin(), "Mill_Repaired");
    EXPECT_THAT(probe->Take(), ElementsAre("Mill_Old None"));
}

TEST_F(BuildingTest, EachStateShowsItsOwnKindOfLookOrElseTheDefault)
{
    // A state accepts only some kinds of look. Built takes construction stages, Customizeable
    // takes customization looks, and WaitingForButton shows Mill_Blue, since a timed build may end
    // in either kind. Default ignores the current look, and an unknown name falls back to
    // Mill_Old.
    const std::tuple<State, std::string, std::string> cases[] = {
        {State::Default, "Mill_Scaffold", "Mill_Old"},         {State::Progress, "Mill_Repaired", "Mill_Repaired"},
        {State::Built, "Mill_Scaffold", "Mill_Scaffold"},      {State::Built, "Mill_Red", "Mill_Old"},
        {State::Building, "Mill_Scaffold", "Mill_Scaffold"},   {State::WaitingForButton, "Mill_Blue", "Mill_Blue"},
        {State::WaitingForButton, "Mill_Nowhere", "Mill_Old"}, {State::Customizeable, "Mill_Blue", "Mill_Blue"},
        {State::Customizeable, "Mill_Scaffold", "Mill_Old"},
    };
    for (const auto& [state, current, shown] : cases) {
        // These setters put the building straight into a state that the steps might not reach,
        // such as Built with a customization look.
        mill->SetInitialState(state);
        mill->SetInitialSkin(current);
        EXPECT_EQ(mill->GetCurrentBuildingSkin().Name, shown) << EnumName(state) << " " << current;
    }
}

TEST_F(BuildingTest, TheStoryBuildsOnlyToConstructionStages)
{
    // Mill_Red is a customization look, so the story can't build to it and the building stays as
    // it was.
    mill->StepProgress("Mill_Red");
    EXPECT_EQ(mill->CurrentState(), State::Default);
    EXPECT_EQ(mill->CurrentSkin(), "");

    mill->StepProgress("Mill_Scaffold");
    EXPECT_TRUE(mill->IsBuilded());
    EXPECT_TRUE(mill->IsBuilt());
    EXPECT_EQ(mill->CurrentSkin(), "Mill_Scaffold");

    mill->SetInitialState(State::Building);
    // Changes the look but not the state, unlike StepProgress, which also makes the building
    // Built.
    mill->ChangeProgressSkin("Mill_Repaired");
    mill->ChangeProgressSkin("Mill_Blue");
    mill->StepCraftStage("Beams");
    EXPECT_EQ(mill->CurrentState(), State::Building);
    EXPECT_EQ(mill->CurrentSkin(), "Mill_Repaired");
    // The refused Mill_Blue must not push the last look along, or this would be Mill_Repaired.
    EXPECT_EQ(mill->LastSkin, "Mill_Scaffold");
    // Setting the state directly and the refused steps leave no records, so three calls remain.
    EXPECT_THAT(probe->Take(), ElementsAre("Mill_Scaffold Progress", "Mill_Repaired Progress", "craft Beams"));
}

TEST_F(BuildingTest, ATimedBuildWaitsForTheTapAndEndsAsItsLookSays)
{
    const auto quest = std::make_shared<Quest>();
    // The look the build will end with is chosen before the timer starts.
    mill->ChangeProgressSkin("Mill_Scaffold");
    mill->StartTimedBuild(quest);
    EXPECT_EQ(mill->CurrentState(), State::Building);
    EXPECT_TRUE(mill->InBuilding());
    EXPECT_EQ(mill->Parent(), quest);
    probe->Take();

    // Without an icon attach point the camera stays where it is.
    mill->BuildTimerTimeout(false);
    EXPECT_EQ(mill->CurrentState(), State::WaitingForButton);
    EXPECT_TRUE(mill->InBuilding());
    EXPECT_THAT(probe->Take(), ElementsAre("Mill_Scaffold Progress"));

    // The kind of the current look picks the final state: a construction stage ends as Built, and
    // after switching to Mill_Blue the same call ends as Customizeable.
    mill->FinishTimedBuild();
    EXPECT_EQ(mill->CurrentState(), State::Built);
    mill->SetInitialSkin("Mill_Blue");
    mill->FinishTimedBuild();
    EXPECT_EQ(mill->CurrentState(), State::Customizeable);
    // The caller shows the end of the build.
    EXPECT_THAT(probe->Take(), IsEmpty());

    const auto unlinked = std::make_shared<Building>("Barn");
    unlinked->StartTimedBuild(quest);
    // A building with no object must still get to WaitingForButton, or the player could never
    // finish it.
    unlinked->BuildTimerTimeout(true);
    EXPECT_EQ(unlinked->CurrentState(), State::WaitingForButton);
}

TEST_F(BuildingTest, WhenTheTimerEndsTheCameraGoesToTheBuildingsIcon)
{
    const Ref<CameraController> camera = Make<CameraController>("Camera");
    camera->MoveCameraToPosition(Vec2(0, 0), 1);
    // The icon is a child at (3, 4) of an object moved to (10, 0), so the camera has to go to its
    // world position, (13, 4), not to the local one.
    const Ref<BuildingProbe> aimed = Build(R"({"BuildingProbe": {"buildingName": "Mill", "iconAttachPoint": "Icon"},
                  "children": {"Icon": {"position": [3, 4, 0]}}})")
                                         ->GetComponent<BuildingProbe>();
    aimed->Owner()->SetLocalPosition(Vec3(10, 0, 0));
    mill->SetGameObject(aimed);
    mill->StartTimedBuild(std::make_shared<Quest>());
    mill->BuildTimerTimeout(false);
    EXPECT_EQ(camera->GetPosition(), Vec2(13, 4));
    // The test moved the camera with a lerp value of 1; the building's move must go back to the
    // camera's default.
    EXPECT_FLOAT_EQ(camera->LerpValue(), camera->defaultLerpValue);

    // Without the icon's point it stays.
    camera->MoveCameraToPosition(Vec2(0, 0), 1);
    // The plain probe has no icon point, so linking it again takes the camera's target away.
    mill->SetGameObject(probe);
    mill->BuildTimerTimeout(false);
    EXPECT_EQ(camera->GetPosition(), Vec2(0, 0));
}

TEST_F(BuildingTest, GoingBackToTheLastLookNeedsACustomizationLook)
{
    // After Red and Blue, Mill_Scaffold is refused because it is no customization look, so the
    // last look is still Red. Going back swaps the two: Red is current and Blue is last.
    mill->MakeCustomizeable();
    mill->ChangeCustomizeSkin("Mill_Red", Transition::MakeCustomizable);
    mill->ChangeCustomizeSkin("Mill_Blue", Transition::InCustomize);
    mill->ChangeCustomizeSkin("Mill_Scaffold", Transition::InCustomize);
    mill->ChangeToLastSkin();
    EXPECT_EQ(mill->CurrentSkin(), "Mill_Red");
    EXPECT_EQ(mill->LastSkin, "Mill_Blue");
    EXPECT_THAT(probe->Take(), ElementsAre("Mill_Red MakeCustomizable", "Mill_Blue InCustomize", "Mill_Red None"));

    // A construction stage before: customizable, on the same look.
    const auto barn = std::make_shared<Building>("Mill");
    barn->ReadFromBuildingData(MillData());
    barn->StepProgress("Mill_Scaffold");
    barn->StepProgress("Mill_Repaired");
    // The last look is Mill_Scaffold, which can't be worn as a customization. The call still makes
    // the building customizable but keeps Mill_Repaired.
    barn->ChangeToLastSkin();
    EXPECT_TRUE(barn->IsCustomizable());
    EXPECT_EQ(barn->CurrentSkin(), "Mill_Repaired");
}

TEST_F(BuildingTest, CustomizationIsOnlyForACustomizableBuildingAndIsPaidOnce)
{
    BuildingSkinOption& red = mill->SkinOptions.at("Mill_Red");
    BuildingSkinOption& blue = mill->SkinOptions.at("Mill_Blue");
    Game().SetCurrency(1000, SoftCurrencyType::Coins);
    // The building is not customizable yet, so buying, the free gift and the change of look are
    // all refused, however many coins there are.
    EXPECT_FALSE(mill->BuyCustomiazation(red));
    mill->GetFreeCustomization(blue);
    EXPECT_FALSE(mill->TryUpdateCustomization(red));
    EXPECT_FALSE(red.Purchased || blue.Purchased);
    EXPECT_EQ(Game().GetCoins(), 1000);

    mill->MakeCustomizeable();
    // One coin short of the price of 300: nothing is taken and nothing is owned.
    Game().SetCurrency(299, SoftCurrencyType::Coins);
    EXPECT_FALSE(mill->BuyCustomiazation(red));
    EXPECT_FALSE(red.Purchased);
    EXPECT_EQ(Game().GetCoins(), 299);

    Game().SetCurrency(1000, SoftCurrencyType::Coins);
    // Buying takes 1000 - 300 = 700 and marks the look as owned, but does not put it on; that
    // needs TryUpdateCustomization.
    EXPECT_TRUE(mill->BuyCustomiazation(red));
    EXPECT_TRUE(red.Purchased);
    EXPECT_EQ(Game().GetCoins(), 700);
    EXPECT_EQ(mill->CurrentSkin(), "");
    EXPECT_THAT(probe->Take(), IsEmpty());

    // Blue is unlocked but not owned, which is not enough to wear it.
    EXPECT_FALSE(mill->TryUpdateCustomization(blue));
    EXPECT_TRUE(mill->TryUpdateCustomization(red));
    // A free customization does in one call what buying and changing do in two, and leaves the 700
    // coins alone although the look costs 500.
    mill->GetFreeCustomization(blue);
    EXPECT_TRUE(blue.Purchased);
    EXPECT_EQ(mill->CurrentSkin(), "Mill_Blue");
    EXPECT_EQ(Game().GetCoins(), 700);
    EXPECT_THAT(probe->Take(), ElementsAre("Mill_Red FromCustomize", "Mill_Blue FreeCustomization"));
}

TEST_F(BuildingTest, TheCustomizationsSaveAndTheStorysStepsLeaveThatToTheirCaller)
{
    mill->MakeCustomizeable();
    // Marked as owned directly, so the change of look below is allowed without a purchase that
    // might save by itself.
    mill->SkinOptions.at("Mill_Red").Purchased = true;
    EXPECT_TRUE(Saves([this] { mill->GetFreeCustomization(mill->SkinOptions.at("Mill_Blue")); }));
    EXPECT_TRUE(Saves([this] { mill->TryUpdateCustomization(mill->SkinOptions.at("Mill_Red")); }));
    // The story's steps change the building but leave the coins unsaved, so whoever calls them has
    // to save.
    EXPECT_FALSE(Saves([this] { mill->StepProgress("Mill_Scaffold"); }));
    EXPECT_FALSE(Saves([this] { mill->ChangeToLastSkin(); }));
    // Refused, it saves nothing.
    mill->SetInitialState(State::Built);
    EXPECT_FALSE(Saves([this] { mill->GetFreeCustomization(mill->SkinOptions.at("Mill_Gold")); }));
}

TEST_F(BuildingTest, ALinkShowsTheCurrentLookAtOnce)
{
    mill->StepProgress("Mill_Scaffold");
    const Ref<BuildingProbe> other = Make<BuildingProbe>("Mill");
    // Linking a second object replaces the probe from the fixture. The link works both ways: the
    // building knows its object, and the object its building.
    mill->SetGameObject(other);
    EXPECT_EQ(mill->Object(), other);
    EXPECT_EQ(other->Parent(), mill);
    // A new object is given the current look as a forced change, since nothing happened that a
    // transition should show.
    EXPECT_THAT(other->Take(), ElementsAre("force Mill_Scaffold None"));

    // A building without a look of its own shows nothing.
    const auto bare = std::make_shared<Building>("Shed");
    const Ref<BuildingProbe> shed = Make<BuildingProbe>("Shed");
    bare->SetGameObject(shed);
    bare->StepCraftStage("");
    EXPECT_THAT(shed->Take(), IsEmpty());
}

} // namespace
