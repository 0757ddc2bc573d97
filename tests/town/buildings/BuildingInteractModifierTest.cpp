/*
 * Checks how a building's interaction picks a stage from a scene asset and hands it to a
 * character. AddScene writes the asset, Modifier makes a component that refers to it by name, and
 * Init or StartInteract then reads it. The tap tests look at the outcome in the action queue of
 * the character's AI, so a character has to be registered with the game before the tap.
 */
#include "town/buildings/BuildingInteractModifier.h"

#include "cutscenes/ActionStage.h"
#include "cutscenes/actions/MovementActions.h"
#include "game/GameController.h"
#include "support/TownTest.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class BuildingInteractModifierTest : public TownTest {
protected:
    /// An idle scene of building interactions, with stages of those names and weights.
    static void AddScene(const std::string& name, const std::vector<std::pair<std::string, int>>& weighted)
    {
        // Joins the stages into a JSON list by hand. The doubled braces are literal ones for fmt,
        // and the comma is left out while the list is still empty, so the first stage has none
        // before it.
        std::string stages;
        for (const auto& [stage, weight] : weighted)
            stages += fmt::format(
                R"({}{{"type": "ActionIdleNode", "stageName": "{}", "weight": {}, "action": [{{"type": "PauseNode"}}]}})",
                stages.empty() ? "" : ", ", stage, weight);
        AddAsset("SettingsBundles/BuildingInteractScriptableObjects/" + name + ".asset",
                 R"({"type": "IdleObject", "stage": [)" + stages + "]}");
    }

    static std::vector<std::string> Names(const std::vector<std::shared_ptr<ActionStage>>& stages)
    {
        std::vector<std::string> names;
        for (const auto& stage : stages)
            names.push_back(stage->Name);
        return names;
    }

    Ref<BuildingInteractGoToModifier> Modifier(const std::string& scene)
    {
        const auto modifier = Make<BuildingInteractGoToModifier>("Bakery");
        modifier->objectName = scene;
        return modifier;
    }
};

// The weighted list holds a stage as many times as it weighs: 2, 0 and 1 give sniff, sniff, buy,
// and wave can't be drawn. A sole stage gets one entry even at weight 0.
TEST_F(BuildingInteractModifierTest, StagesAreDrawnByWeightAndAStageAloneCountsWhateverItWeighs)
{
    AddScene("Bakery", {{"sniff", 2}, {"wave", 0}, {"buy", 1}});
    AddScene("Single", {{"sniff", 0}});
    AddScene("Weightless", {{"sniff", 0}, {"wave", 0}});
    const auto modifier = Modifier("Bakery");
    ASSERT_TRUE(modifier->Init());
    EXPECT_THAT(Names(modifier->stages), ElementsAre("sniff", "wave", "buy"));
    EXPECT_THAT(Names(modifier->stagesByWeight), ElementsAre("sniff", "sniff", "buy"));

    modifier->objectName = "Single";
    ASSERT_TRUE(modifier->Init());
    EXPECT_THAT(Names(modifier->stagesByWeight), ElementsAre("sniff"));

    // With two stages and no weight between them there is nothing to draw, so Init fails just as
    // it does for a scene that does not exist.
    modifier->objectName = "Weightless";
    EXPECT_FALSE(modifier->Init());
    modifier->objectName = "Nowhere";
    EXPECT_FALSE(modifier->Init());
    // The same modifier held stages from the earlier scenes, so a failed Init must also drop what
    // was read before.
    EXPECT_TRUE(modifier->stages.empty());
}

TEST_F(BuildingInteractModifierTest, ATapSendsARegisteredCharacterToPlayAStage)
{
    // With a single stage the draw has one possible result, which lets the test name the stage it
    // expects.
    AddScene("Bakery", {{"sniff", 1}});
    const auto modifier = Modifier("Bakery");
    // Nobody to send: nothing happens, and a list without names only says so.
    modifier->targets = {"Baker"};
    modifier->StartInteract();
    modifier->targets = {};
    modifier->StartInteract();

    const auto baker = Make<BaseCharacter>("Baker");
    baker->characterName = "Baker";
    // The AI sits on the same scene object as the character, and both carry the name the targets
    // list uses.
    baker->CharacterAI = baker->Owner()->AddComponent<MainCharacterAI>();
    baker->CharacterAI->characterName = "Baker";
    game->AddCharacter(baker);
    modifier->targets = {"Baker"};
    modifier->StartInteract();
    ASSERT_EQ(baker->CharacterAI->ActionQueue.size(), 1u);
    const auto stage = baker->CharacterAI->ActionQueue[0];
    EXPECT_EQ(stage->Name, "sniff");
    // The stage has to know who plays it: its owner type says a character, and ActionOwner points
    // to that character's AI.
    EXPECT_EQ(stage->Owner, ActionStage::StageType::Character);
    EXPECT_EQ(stage->ActionOwner, baker->CharacterAI.Get());
}

TEST_F(BuildingInteractModifierTest, TheBuildingsWaypointReplacesTheFirstWalkToANamedPointOnly)
{
    // The walk to a random point comes first on purpose: it must be passed over, and the
    // replacement must land on Gate, not on it or on Bridge.
    AddAsset("SettingsBundles/BuildingInteractScriptableObjects/Walks.asset", R"({"type": "IdleObject", "stage": [
        {"type": "ActionIdleNode", "stageName": "visit", "weight": 1, "action": [
            {"type": "GoToRandomNamedPointNode", "points": ["Well"]},
            {"type": "GoToNamedPointNode", "pointName": "Gate", "DirectionToLookAfter": 2},
            {"type": "GoToNamedPointNode", "pointName": "Bridge", "DirectionToLookAfter": 3}]}]})");
    const auto baker = Make<BaseCharacter>("Baker");
    baker->characterName = "Baker";
    baker->CharacterAI = baker->Owner()->AddComponent<MainCharacterAI>();
    baker->CharacterAI->characterName = "Baker";
    game->AddCharacter(baker);

    // With a waypoint, Gate becomes BakeryDoor and its facing 2 becomes the modifier's 6. With an
    // empty one, Gate and 2 stay. Bridge keeps its own facing 3 in both rounds.
    for (const auto& [point, first, second, facing] :
         {std::tuple{"BakeryDoor", "BakeryDoor", "Bridge", 6}, std::tuple{"", "Gate", "Bridge", 2}}) {
        const auto modifier = Modifier("Walks");
        modifier->targets = {"Baker"};
        modifier->pointName = point;
        modifier->directionToLook = 6;
        modifier->StartInteract();
        ASSERT_FALSE(baker->CharacterAI->ActionQueue.empty());
        // Both rounds send the same baker, so the newest stage is at the back of the queue. The
        // second round reads the same scene, so a waypoint written into the shared settings by the
        // first would show here.
        const auto& actions = baker->CharacterAI->ActionQueue.back()->ActionQueue;
        ASSERT_EQ(actions.size(), 3u);
        const auto named = std::dynamic_pointer_cast<ActionGoToNamedPoint>(actions[1]);
        const auto next = std::dynamic_pointer_cast<ActionGoToNamedPoint>(actions[2]);
        ASSERT_TRUE(named && next);
        EXPECT_EQ(named->Target, first) << point;
        EXPECT_EQ(named->DirectionToLookAfter, facing) << point;
        EXPECT_EQ(next->Target, second) << point;
        EXPECT_EQ(next->DirectionToLookAfter, 3) << point;
    }
}

} // namespace
