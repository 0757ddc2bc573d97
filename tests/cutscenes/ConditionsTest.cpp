/*
 * Checks the conditions that decide whether a stage may play, against the player's progress,
 * quests, buildings, characters and training. The tests set the model directly, then evaluate each
 * condition through Holds. Conditions store their last result, and when the thing they ask about
 * is missing some keep that result while others turn false; many checks bring a condition to true
 * first to tell the two apart. The last test leaves the town out and covers how nodes turn into
 * conditions on a stage.
 */
#include "cutscenes/ActionIdleNode.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/IdleObject.h"
#include "cutscenes/conditions/BuildingConditions.h"
#include "cutscenes/conditions/CharacterConditions.h"
#include "cutscenes/conditions/ProgressConditions.h"
#include "cutscenes/conditions/StoryConditions.h"
#include "engine/animation/Animator.h"
#include "quests/QuestSystem.h"
#include "quests/training/TrainingController.h"
#include "support/PlayerTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/MainCharacterAI.h"

using namespace engine;

namespace {

class ConditionsTest : public PlayerTest {
protected:
    /// A registered town character with an animator that has the bool "happy".
    Ref<BaseCharacter> MakeCharacter(const std::string& name)
    {
        // IgnoreChapter is set on the AI, and the animator starts with "happy" at 0, which reads
        // as false until a test sets it.
        const Ref<SceneObject> object = Build(R"({"CharacterAnimatorController": {},
            "Animator": {"machine": {"parameters": {"happy": 0.0}, "states": {"Idle": {}}}},
            "MainCharacterAI": {"IgnoreChapter": true}})");
        object->SetName(name);
        // The parts are already on the object when the character is added, since it looks for them
        // when it starts.
        const Ref<BaseCharacter> character = object->AddComponent<CharacterSystem::CatPerson>();
        character->characterName = name;
        character->CharacterAI->characterName = name;
        Game().AddCharacter(character);
        // It finds its parts as it starts.
        RunFrames();
        return character;
    }

    /// `Update`, then `GetState`, as every user evaluates a condition.
    static bool Holds(ActionConditionBase& condition)
    {
        // GetState reports what the last Update stored, so reading it alone would give an old
        // answer.
        condition.Update();
        return condition.GetState();
    }
};

} // namespace

TEST_F(ConditionsTest, TheLevelConditionComparesTheTracksLevelAndAnUnplayedTrackIsBelowEveryLevel)
{
    Progress().Match3Level = 10;
    struct Case {
        CompareType compare;
        int levelCount;
        Match3Type type;
        std::string key;
        bool holds;
    };
    // Greater includes the level itself, Less does not: at level 10, Greater 10 holds and Less 10
    // fails. The track "lions" was never played; it passes Less 1 and fails even Greater 0, so it
    // counts as lower than level 0.
    const Case cases[] = {
        {CompareType::Greater, 10, Match3Type::Default, "", true},
        {CompareType::Greater, 11, Match3Type::Default, "", false},
        {CompareType::Equal, 10, Match3Type::Default, "", true},
        {CompareType::Less, 10, Match3Type::Default, "", false},
        {CompareType::Less, 1, Match3Type::Training, "lions", true},
        {CompareType::Greater, 0, Match3Type::Training, "lions", false},
    };
    for (const Case& c : cases) {
        // A new condition for each row, so no stored result carries over.
        ActionConditionMatch3Level condition;
        condition.CompareType = c.compare;
        condition.LevelCount = c.levelCount;
        condition.match3Type = c.type;
        condition.match3Key = c.key;
        EXPECT_EQ(Holds(condition), c.holds) << static_cast<int>(c.compare) << " " << c.levelCount << " " << c.key;
    }
    ActionConditionMatch3Level kept;
    kept.CompareType = CompareType::Equal;
    kept.LevelCount = 10;
    ASSERT_TRUE(Holds(kept));
    // A value outside the enum. Level 10 against 99 would fail both Equal and Greater, so falling
    // back to either would show as false.
    kept.CompareType = static_cast<CompareType>(7);
    kept.LevelCount = 99;
    EXPECT_TRUE(Holds(kept)) << "an unknown comparison keeps the last result";
}

TEST_F(ConditionsTest, StreaksAndAbsenceCountFromTheirMinimum)
{
    Progress().WinningStreak = 3;
    Progress().LosingStreak = 0;
    ActionConditionWinningStreak wins;
    // The minimum itself counts: a streak of 3 meets 3 but not 4, and a streak of 0 does not meet
    // 1.
    wins.minValue = 3;
    EXPECT_TRUE(Holds(wins));
    wins.minValue = 4;
    EXPECT_FALSE(Holds(wins));
    ActionConditionLosingStreak losses;
    losses.minValue = 1;
    EXPECT_FALSE(Holds(losses));

    ActionConditionAbsenceTime absence;
    absence.minAbsenceTime = 0;
    absence.maxAbsenceTime = Game().AbsenceTimeInMinutes();
    EXPECT_TRUE(Holds(absence)) << "both ends count";
    // Moves the range to start one minute past the actual absence and end 100 past it, so the
    // absence now falls just below the lower end.
    absence.minAbsenceTime = absence.maxAbsenceTime + 1;
    absence.maxAbsenceTime += 100;
    EXPECT_FALSE(Holds(absence));

    // The test clock stands at noon.
    ActionConditionTimeOfDay time;
    time.timeOfDay = TimeOfDay::Day;
    EXPECT_TRUE(Holds(time));
    time.timeOfDay = TimeOfDay::Morning;
    EXPECT_FALSE(Holds(time));
}

TEST_F(ConditionsTest, QuestChapterAndDayConditionsFollowTheStory)
{
    const Ref<QuestSystem> quests = QuestSystem::CreateInstance(true);
    // Locked, available and building quests all count as not done; only Complete turns the two
    // conditions around.
    for (const auto status :
         {Quest::State::Locked, Quest::State::Available, Quest::State::Building, Quest::State::Complete}) {
        const auto quest = std::make_shared<Quest>();
        quest->Id = "bakery";
        quest->Status = status;
        quests->AllQuests["bakery"] = quest;
        // isComplete is left at its default, which asks for a quest that is not done.
        ActionConditionCompleteQuest notDone;
        notDone.QuestName = "bakery";
        EXPECT_EQ(Holds(notDone), status != Quest::State::Complete) << static_cast<int>(status);
        ActionConditionCompleteQuest done;
        done.QuestName = "bakery";
        done.isComplete = true;
        EXPECT_EQ(Holds(done), status == Quest::State::Complete) << static_cast<int>(status);
    }
    ActionConditionCompleteQuest missing;
    // Differs from the stored id in its capital letter alone. This condition asks for "not done",
    // which an unknown quest might seem to meet, yet it fails.
    missing.QuestName = "Bakery";
    EXPECT_FALSE(Holds(missing)) << "names are exact, and an unknown quest fails either way";

    quests->CurrentChaperId = "chapter2";
    ActionConditionCurrentChapter chapter;
    chapter.ChapterName = "chapter2";
    EXPECT_TRUE(Holds(chapter));
    chapter.ChapterName = "chapter1";
    EXPECT_FALSE(Holds(chapter));
}

TEST_F(ConditionsTest, BuildingConditionsReadTheTownsModel)
{
    const auto bakery = Game().Locations()->GetBuildingByName("Bakery");
    ASSERT_TRUE(bakery);
    // IsBuilded keeps its default here and asks for a finished building; the second condition asks
    // for the opposite.
    ActionConditionBuildingComplite built;
    built.BuildingName = "Bakery";
    ActionConditionBuildingComplite notBuilt;
    notBuilt.BuildingName = "Bakery";
    notBuilt.IsBuilded = false;
    // A building that can be customized counts as built, one still under construction does not.
    const std::pair<Building::State, bool> states[] = {
        {Building::State::Default, false},
        {Building::State::Building, false},
        {Building::State::Built, true},
        {Building::State::Customizeable, true},
    };
    for (const auto& [state, counts] : states) {
        bakery->SetInitialState(state);
        EXPECT_EQ(Holds(built), counts) << static_cast<int>(state);
        EXPECT_EQ(Holds(notBuilt), !counts) << static_cast<int>(state);
    }
    // The loop ended on Customizeable, so the stored result is true, and that is what the unknown
    // name returns.
    built.BuildingName = "Castle";
    EXPECT_TRUE(Holds(built)) << "an unknown building keeps the last result";

    bakery->SetCurrentSkin("bakery_red");
    ActionConditionBuildingCurrentSkin skin;
    skin.BuildingName = "Bakery";
    skin.BuildingCurrentSkin = "bakery_red";
    EXPECT_TRUE(Holds(skin));
    skin.BuildingCurrentSkin = "bakery_blue";
    EXPECT_FALSE(Holds(skin));
    skin.BuildingCurrentSkin = "bakery_red";
    // Brought back to true first, so the false that follows comes from the missing building and
    // not from an earlier result.
    ASSERT_TRUE(Holds(skin));
    skin.BuildingName = "Castle";
    EXPECT_FALSE(Holds(skin)) << "an unknown building shows no skin";
}

TEST_F(ConditionsTest, CharacterConditionsLookTheCharacterUpEachTime)
{
    // Both conditions are made and evaluated before the fox exists and used again afterwards, so a
    // failed lookup must not be remembered.
    ActionConditionHasCharacter present;
    present.CharacterName = "Fox";
    ActionConditionHasCharacter absent;
    absent.CharacterName = "Fox";
    absent.IsExist = false;
    EXPECT_FALSE(Holds(present));
    EXPECT_TRUE(Holds(absent));
    const Ref<BaseCharacter> fox = MakeCharacter("Fox");
    EXPECT_TRUE(Holds(present));
    EXPECT_FALSE(Holds(absent));

    fox->skinManager.skins.push_back({"winter", {}});
    fox->skinManager.currentSkin = "winter";
    ActionConditionCharacterSkin wears;
    wears.CharacterName = "Fox";
    wears.SkinName = "winter";
    wears.Exists = true;
    EXPECT_TRUE(Holds(wears));
    wears.SkinName = "summer";
    EXPECT_FALSE(Holds(wears));
    // Exists stays at its default of false. That does not turn the question around: the condition
    // fails for a skin the fox does not wear and also for the one it wears.
    ActionConditionCharacterSkin doesNotWear;
    doesNotWear.CharacterName = "Fox";
    doesNotWear.SkinName = "summer";
    EXPECT_FALSE(Holds(doesNotWear)) << "without Exists it never holds";
    doesNotWear.SkinName = "winter";
    EXPECT_FALSE(Holds(doesNotWear));
    wears.SkinName = "winter";
    ASSERT_TRUE(Holds(wears));
    // The opposite of the building skin condition above: a missing character leaves the true
    // result standing.
    wears.CharacterName = "Owl";
    EXPECT_TRUE(Holds(wears)) << "a missing character keeps the last result";
}

TEST_F(ConditionsTest, AnAnimatorConditionOfAnIdleStageWithoutANameTestsThatCharacter)
{
    const Ref<BaseCharacter> fox = MakeCharacter("Fox");
    // A second character with the same parameter, left at false, so picking the wrong one would
    // show.
    MakeCharacter("Owl");
    // The condition names no character, so it depends on the stage's ActionOwner to know whose
    // animator to read.
    AddAsset("SettingsBundles/CharacterActionsScriptableObjects/FoxIdle.asset", R"({"type": "IdleObject", "stage": [
        {"type": "ActionIdleNode", "stageName": "dance", "weight": 2,
         "condition": [{"type": "AnimatorBoolNode", "Animation": "happy", "Value": true}],
         "action": [{"type": "PauseNode"}]}]})");
    const auto idle = Assets::Load<IdleObject>("SettingsBundles/CharacterActionsScriptableObjects/FoxIdle");
    ASSERT_TRUE(idle);
    const auto dance = idle->GetStageByName("dance");
    // The test sets the owner itself, here the fox's AI; it must be there before the conditions
    // are evaluated.
    dance->ActionOwner = fox->CharacterAI.Get();
    // Takes over the asset's weight of 2 before the first evaluation; once the condition holds,
    // the stage must still show a weight of 2.
    dance->BaseWeight = dance->Weight;
    EXPECT_FALSE(dance->UpdateConditions());
    fox->AnimController->Animator()->SetBool("happy", true);
    EXPECT_TRUE(dance->UpdateConditions());
    EXPECT_EQ(dance->Weight, 2);

    ActionConditionAnimatorBool byName;
    byName.CharacterName = "Fox";
    byName.Animation = "happy";
    byName.Value = true;
    ASSERT_TRUE(Holds(byName));
    byName.CharacterName = "";
    // If the condition still read the fox it would now be false, so the true result can only be
    // the stored one.
    fox->AnimController->Animator()->SetBool("happy", false);
    EXPECT_TRUE(Holds(byName)) << "outside a stage an empty name finds nothing and keeps the result";
}

TEST_F(ConditionsTest, TrainingAndEventConditionsFailForWhatIsNotThere)
{
    // No event of this id is set up, so it must count as not available.
    ActionAvailableEvent event;
    event.id = "halloween";
    EXPECT_FALSE(Holds(event));

    const Ref<TrainingController> training = TrainingController::CreateInstance(true);
    const auto item = std::make_shared<TrainingItem>();
    item->key = "lions_jump";
    item->cutsceneState = CutsceneState::Finished;
    // The empty entry comes first, so each lookup has to step over it before it reaches the real
    // item.
    training->trainingItems = {nullptr, item};
    ActionConditionTrainingCutscene finished;
    finished.trainingItemKey = "lions_jump";
    finished.cutsceneState = CutsceneState::Finished;
    EXPECT_TRUE(Holds(finished));
    // Keeps the default cutscene state, which a finished item does not match.
    ActionConditionTrainingCutscene notOpen;
    notOpen.trainingItemKey = "lions_jump";
    EXPECT_FALSE(Holds(notOpen));
    ActionConditionTrainingCutscene unknown;
    unknown.trainingItemKey = "tigers_roll";
    EXPECT_FALSE(Holds(unknown));
    // The same condition held a moment ago, so a stored result would show here as true.
    finished.trainingItemKey = "tigers_roll";
    EXPECT_FALSE(Holds(finished)) << "an unknown item is false, whatever came before";
}

// Needs no town or player, as nothing is evaluated: the nodes are filled in by hand and the
// conditions they make are compared field by field.
TEST(ConditionNodesTest, EachNodeMakesItsConditionWithItsFields)
{
    const auto stage = std::make_shared<ActionStage>();
    ActionIdleNode node;
    const auto skin = std::make_shared<BuildingCurrentSkinNode>();
    skin->buildingName = "Bakery";
    skin->buildingCurrentSkin = "red";
    const auto built = std::make_shared<BuildingCompliteNode>();
    built->buildingName = "Mill";
    built->isBuilded = false;
    const auto level = std::make_shared<Match3LevelConditionNode>();
    level->LevelCount = 5;
    level->match3Type = Match3Type::Business;
    level->match3Key = "HotDogBus";
    level->CompareType = CompareType::Less;
    // The conditions must come out in this order, since the checks below pick them by index.
    node.condition = {skin, built, level};
    node.SetActions(stage);
    ASSERT_EQ(stage->Conditions.size(), 3u);
    // A cast to a reference throws if the node made another type of condition, which fails the
    // test at once.
    const auto& madeSkin = dynamic_cast<ActionConditionBuildingCurrentSkin&>(*stage->Conditions[0]);
    EXPECT_EQ(madeSkin.BuildingName, "Bakery");
    EXPECT_EQ(madeSkin.BuildingCurrentSkin, "red");
    const auto& madeBuilt = dynamic_cast<ActionConditionBuildingComplite&>(*stage->Conditions[1]);
    EXPECT_EQ(madeBuilt.BuildingName, "Mill");
    EXPECT_FALSE(madeBuilt.IsBuilded);
    const auto& madeLevel = dynamic_cast<ActionConditionMatch3Level&>(*stage->Conditions[2]);
    EXPECT_EQ(madeLevel.LevelCount, 5);
    EXPECT_EQ(madeLevel.match3Type, Match3Type::Business);
    EXPECT_EQ(madeLevel.match3Key, "HotDogBus");
    EXPECT_EQ(madeLevel.CompareType, CompareType::Less);
    // Each condition must know its stage; the animator test shows that without one an empty
    // character name finds nobody.
    EXPECT_EQ(stage->Conditions[0]->Stage(), stage);

    // These names need not follow the class names: the second is "buildingcreated", and the level
    // and character nodes both answer "BaseType", so Type cannot tell those two apart.
    EXPECT_EQ(skin->Type(), "buildingcurrentskin");
    EXPECT_EQ(built->Type(), "buildingcreated");
    EXPECT_EQ(level->Type(), "BaseType");
    EXPECT_EQ(AnimatorBoolNode().Type(), "animatorbool");
    EXPECT_EQ(HasCharacterNode().Type(), "BaseType");
}
