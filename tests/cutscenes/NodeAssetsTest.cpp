/*
 * Checks the way from stored JSON to playable actions. An asset is read into a container whose
 * nodes describe stages; asking the container for its stages makes each node build its action or
 * condition, and nodes that build none are skipped. One group of tests reads whole assets and
 * looks at names, weights, conditions and stage links. Another builds nodes directly and compares
 * the kind they report, the type of action they make and whether the wait flag is passed on. The
 * last ones follow single field values from node or JSON into the action.
 */
#include "content/AssetBundlesLoader.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ActionIdleNode.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/ConditionNode.h"
#include "cutscenes/IdleObject.h"
#include "cutscenes/QuestObject.h"
#include "cutscenes/actions/ActionAddActionStage.h"
#include "cutscenes/actions/ActionAnalyticsTutorial.h"
#include "cutscenes/actions/ActionAudioClip.h"
#include "cutscenes/actions/ActionMails.h"
#include "cutscenes/actions/ActionOpenPopup.h"
#include "cutscenes/actions/ActionPause.h"
#include "cutscenes/actions/ActionPauseWhileCharactersMove.h"
#include "cutscenes/actions/ActionRewards.h"
#include "cutscenes/actions/ActionShowGetFacebookAward.h"
#include "cutscenes/actions/ActionShowSpeedupWindow.h"
#include "cutscenes/actions/ActionStartMatch3.h"
#include "cutscenes/actions/ActionStop.h"
#include "cutscenes/actions/AnimationActions.h"
#include "cutscenes/actions/BuildingActions.h"
#include "cutscenes/actions/CameraActions.h"
#include "cutscenes/actions/CharacterActions.h"
#include "cutscenes/actions/DialogueActions.h"
#include "cutscenes/actions/MovementActions.h"
#include "cutscenes/actions/QuestActions.h"
#include "cutscenes/actions/ScreenActions.h"
#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <typeinfo>

using testing::ElementsAre;

namespace {

/// A stored condition that always holds.
class AlwaysNode : public ConditionNode {
public:
    // The plain ConditionNode makes no condition, so a node that does make one is needed to tell
    // kept entries from skipped ones. The base condition object is enough for that.
    std::shared_ptr<ActionConditionBase> GetCondition() const override
    {
        return std::make_shared<ActionConditionBase>();
    }
};

// Registering the type is what lets the JSON below name it in a "type" entry.
ENGINE_TYPE(AlwaysNode, ConditionNode);

class NodeAssetsTest : public EngineTest {
protected:
    // Stores the JSON as an asset and reads it back through the loader. The folder in the path and
    // the one passed to the loader must agree, and the name becomes the file name: "Visit" is
    // stored as Visit.asset. The class of the result follows from the "type" at the top of the
    // JSON.
    static std::shared_ptr<IStagesContainer> Container(const std::string& name, const std::string& json)
    {
        AddAsset("SettingsBundles/ActionsScriptableObjects/" + name + ".asset", json);
        return AssetBundlesLoader::GetActionAsset("ActionsScriptableObjects", name);
    }

    /// The durations of a stage's pauses.
    static std::vector<float> Pauses(const ActionStage& stage)
    {
        // Expects a stage that holds nothing but pauses, as the result of the cast is used without
        // a check. The tests give each pause its own duration, so the list shows which nodes were
        // read and in what order.
        std::vector<float> seconds;
        for (const auto& action : stage.ActionQueue)
            seconds.push_back(std::dynamic_pointer_cast<ActionPause>(action)->Duration);
        return seconds;
    }
};

} // namespace

TEST_F(NodeAssetsTest, ACutsceneYieldsItsEnabledStagesAndTheActionsThatItsNodesMake)
{
    // Three stages, the middle one disabled, with durations 1 to 4. The first stage also has a
    // bare ActionNode between its two pauses, which must leave no gap in the queue: the expected
    // result is 1 and 2, then 4, with 3 absent.
    const auto cutscene = Container("Meeting", R"({"type": "QuestObject", "stage": [
        {"type": "ActionStageNode", "stageName": "hello", "action": [
            {"type": "PauseNode", "Duration": 1, "DoNotWaitForFinish": true}, {"type": "ActionNode"},
            {"type": "PauseNode", "Duration": 2}]},
        {"type": "ActionStageNode", "stageName": "hidden", "enable": false, "action": [
            {"type": "PauseNode", "Duration": 3}]},
        {"type": "ActionStageNode", "action": [{"type": "PauseNode", "Duration": 4}]}]})");
    ASSERT_TRUE(std::dynamic_pointer_cast<QuestObject>(cutscene));
    std::vector<std::shared_ptr<ActionStage>> stages;
    cutscene->GetActionStages(stages);
    // The lines below index into the list, so a wrong count has to end the test here.
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_THAT(Pauses(*stages[0]), ElementsAre(1, 2)) << "a node that makes no action is left out";
    EXPECT_THAT(Pauses(*stages[1]), ElementsAre(4));
    EXPECT_EQ(stages[0]->Name, "") << "a whole cutscene's stages are unnamed";
    // Only the first pause sets the flag in the JSON, so the pair shows that it is read for each
    // node and not for the stage as a whole.
    EXPECT_TRUE(stages[0]->ActionQueue[0]->DoNotWaitForFinish);
    EXPECT_FALSE(stages[0]->ActionQueue[1]->DoNotWaitForFinish);
    // An action knows the stage it was put in; this link is how it can reach the stage's owner
    // later.
    EXPECT_EQ(stages[0]->ActionQueue[0]->Stage(), stages[0]);

    // Asking by name differs from reading the whole cutscene in two ways: the enable flag is not
    // applied, and the stage receives its name.
    const auto hidden = cutscene->GetStageByName("hidden");
    EXPECT_EQ(hidden->Name, "hidden") << "a disabled stage can be asked for by name";
    EXPECT_THAT(Pauses(*hidden), ElementsAre(3));
    // The third node has no stageName in the JSON and is found under the default.
    EXPECT_EQ(cutscene->GetStageByName("stage")->Name, "stage") << "the default stage name";
    EXPECT_THROW(cutscene->GetStageByName("missing"), std::out_of_range);

    // Actions carry running state, so two readers of one asset must not share them; otherwise a
    // cutscene played a second time would meet actions that had already completed.
    std::vector<std::shared_ptr<ActionStage>> again;
    cutscene->GetActionStages(again);
    EXPECT_NE(again[0]->ActionQueue[0], stages[0]->ActionQueue[0]) << "every read makes new actions";
}

TEST_F(NodeAssetsTest, AnIdleBehaviourYieldsEveryStageWithItsWeightConditionsAndName)
{
    // Two stages share the name "nap" and differ in weight, 12 and 3, so the weight tells which of
    // them a lookup by name returned. The third has no fields at all and shows the defaults.
    const auto idle = Container("CatIdle", R"({"type": "IdleObject", "stage": [
        {"type": "ActionIdleNode", "stageName": "nap", "weight": 12,
         "condition": [{"type": "AlwaysNode"}, {"type": "ConditionNode"}], "action": [{"type": "PauseNode"}]},
        {"type": "ActionIdleNode", "stageName": "nap", "weight": 3},
        {"type": "ActionIdleNode"}]})");
    ASSERT_TRUE(std::dynamic_pointer_cast<IdleObject>(idle));
    std::vector<std::shared_ptr<ActionStage>> stages;
    idle->GetActionStages(stages);
    // Stages with the same name are both kept; nothing is merged or replaced when the whole list
    // is read.
    ASSERT_EQ(stages.size(), 3u);
    // The stored weight arrives as it is, above the cap of 10 that applies once the conditions are
    // updated.
    EXPECT_EQ(stages[0]->Weight, 12);
    EXPECT_EQ(stages[0]->BaseWeight, 0) << "left to the user of the stage";
    ASSERT_EQ(stages[0]->Conditions.size(), 1u) << "a node that makes no condition is left out";
    // Conditions are linked to their stage just as actions are.
    EXPECT_EQ(stages[0]->Conditions[0]->Stage(), stages[0]);
    EXPECT_EQ(stages[0]->ActionQueue.size(), 1u);
    // Idle nodes have a default name of their own, and unlike a cutscene's stages these keep their
    // names when the whole list is read.
    EXPECT_EQ(stages[2]->Name, "idle");

    const auto first = idle->GetStageByName("nap");
    EXPECT_EQ(first->Weight, 12) << "the first of a name";
    EXPECT_THROW(idle->GetStageByName("run"), std::out_of_range);
}

TEST_F(NodeAssetsTest, AStageForACharacterHasAtLeastWeightOne)
{
    // The returned container is not needed; the call is made to store the asset, which the action
    // then finds by its name.
    Container("Visit", R"({"type": "QuestObject", "stage": [{"type": "ActionStageNode", "stageName": "knock",
        "action": [{"type": "PauseNode"}]}]})");
    Container("Garden", R"({"type": "IdleObject", "stage": [{"type": "ActionIdleNode", "stageName": "dig",
        "weight": 12}]})");
    ActionAddActionStage action;
    const auto knock = action.ReadActionStageFromAsset("Visit", "knock");
    ASSERT_TRUE(knock);
    // A cutscene's stage node stores no weight, so the stage would come with a base weight of 0.
    // It is raised to 1 for use by a character.
    EXPECT_EQ(knock->BaseWeight, 1);
    EXPECT_EQ(knock->Owner, ActionStage::StageType::Character);
    const auto dig = action.ReadActionStageFromAsset("Garden", "dig");
    ASSERT_TRUE(dig);
    // The base weight takes over the stored 12 without a cap. Updating the conditions then works
    // out the weight in use from it and limits that to 10, leaving the base alone.
    EXPECT_EQ(dig->BaseWeight, 12);
    dig->UpdateConditions();
    EXPECT_EQ(dig->Weight, 10) << "capped when the character tests it";
    // A lookup on the container throws for an unknown stage, but this reader gives back null, both
    // for a stage missing from a known asset and for an asset that does not exist.
    EXPECT_FALSE(action.ReadActionStageFromAsset("Garden", "sleep"));
    EXPECT_FALSE(action.ReadActionStageFromAsset("Nowhere", "dig"));
}

TEST(NodeKindsTest, EachNodeNamesItsKindAndPassesOnTheWaitFlagOrNot)
{
    struct Case {
        std::shared_ptr<ActionNode> node;
        std::string kind;
        bool passesWaitFlag;
    };
    const Case cases[] = {
        {std::make_shared<PauseNode>(), "pause", true},
        {std::make_shared<StopNode>(), "goto", true},
        {std::make_shared<PauseWhileCharactersMoveNode>(), "pausewhilecharactersmove", true},
        {std::make_shared<AddActionStageNode>(), "addactionstage", false},
        {std::make_shared<AudioClipNode>(), "audioclip", false},
        {std::make_shared<AnalyticsTutorialStepNode>(), "BaseType", false},
        {std::make_shared<ActionNode>(), "BaseType", false},
    };
    for (const Case& c : cases) {
        // The flag is set on every node, so an action that still shows false did not take it over.
        c.node->DoNotWaitForFinish = true;
        // The reported kind is fixed by the node's class: setting another one must have no effect
        // on what Type returns.
        c.node->SetType("other");
        EXPECT_EQ(c.node->Type(), c.kind);
        const auto action = c.node->GetAction(nullptr);
        // "BaseType" stands in the table twice: the analytics node makes an action and the plain
        // ActionNode makes none. A null is therefore accepted for this kind alone, and the other
        // rows must yield an action.
        if (c.kind == "BaseType" && !action)
            continue;
        ASSERT_TRUE(action) << c.kind;
        EXPECT_EQ(action->DoNotWaitForFinish, c.passesWaitFlag) << c.kind;
        // Making an action does not start it; it waits until a stage or a test calls Start.
        EXPECT_EQ(action->CurrentState, ActionBase::State::Waiting);
    }
    EXPECT_EQ(ConditionNode().Type(), "BaseType");
}

TEST_F(NodeAssetsTest, EachStoryNodeNamesItsKindMakesItsActionAndPassesOnTheWaitFlagOrNot)
{
    // Each row gives the node, the kind it must report, the exact type of its action and whether
    // the wait flag carries over.
    struct Case {
        std::shared_ptr<ActionNode> node;
        std::string kind;
        /// None for a node that makes no action.
        const std::type_info* action;
        // Not looked at in rows without an action, where the loop moves on before comparing it.
        bool passesWaitFlag;
    };
    // The kind does not identify a node: "addcharacter" belongs both to adding a character and to
    // changing its skin, "camera" to two camera nodes, and many report "BaseType". Hence the
    // separate column for the action's type. Kinds are compared with their case, so "openPopup"
    // and "openJournal" must keep their capital letter.
    const Case cases[] = {
        {std::make_shared<ShowSpeedupWindowNode>(), "BaseType", nullptr, false},
        {std::make_shared<ShowGetFacebookAwardNode>(), "BaseType", &typeid(ActionShowGetFacebookAward), false},
        {std::make_shared<StartMatch3Node>(), "BaseType", &typeid(ActionStartMatch3), false},
        {std::make_shared<OpenMatch3WindowNode>(), "BaseType", &typeid(ActionOpenMatch3Window), false},
        {std::make_shared<DailyRewardNode>(), "dailyreward", &typeid(ActionDailyReward), false},
        {std::make_shared<ChapterRewardNode>(), "chapterreward", &typeid(ActionChapterReward), false},
        {std::make_shared<OpenPopupNode>(), "openPopup", &typeid(ActionOpenPopup), true},
        {std::make_shared<ShowMailNode>(), "showmail", &typeid(ActionShowMailPopup), true},
        {std::make_shared<AddMailNode>(), "addmail", &typeid(ActionAddMailNode), true},
        {std::make_shared<GiftActionNode>(), "gift", &typeid(ActionGift), true},

        {std::make_shared<AddCharacterNode>(), "addcharacter", &typeid(ActionAddCharacter), true},
        {std::make_shared<AddCharacterWithBoxNode>(), "addcharacterwithbox", &typeid(ActionAddCharacterWithBox), true},
        {std::make_shared<RemoveCharacterNode>(), "removecharacter", &typeid(ActionRemoveCharacter), true},
        {std::make_shared<SetDirectionNode>(), "setdirection", &typeid(ActionSetDirection), true},
        {std::make_shared<CharacterChangeSkinNode>(), "addcharacter", &typeid(ActionChangeCharacterSkin), false},
        {std::make_shared<SetSkinByQuestNode>(), "BaseType", &typeid(ActionSetSkinByQuests), true},

        {std::make_shared<GoToNode>(), "goto", &typeid(ActionGoTo), true},
        {std::make_shared<GoToPointNode>(), "gotopoint", &typeid(ActionGoToPoint), true},
        {std::make_shared<GoToAndDeleteNode>(), "gotoandremove", &typeid(ActionGoToAndDelete), true},
        {std::make_shared<GoToNamedPointNode>(), "gotonamedpoint", &typeid(ActionGoToNamedPoint), true},
        {std::make_shared<GoToRandomNamedPointNode>(), "gotorandomnamedpoint", &typeid(ActionGoToRandomNamedPoint),
         true},
        {std::make_shared<GoToRandomPointNode>(), "gotorandompoint", &typeid(ActionGoToRandomPoint), true},
        {std::make_shared<GoToCharactersNode>(), "gotocharacters", &typeid(ActionGoToCharacters), true},

        {std::make_shared<AnimationNode>(), "animation", &typeid(ActionAnimation), true},
        {std::make_shared<AnimWithDirectionNode>(), "animation", &typeid(ActionAnimWithDirection), true},
        {std::make_shared<BoolAnimationNode>(), "boolanimation", &typeid(ActionBoolAnimation), true},
        {std::make_shared<IdleAnimationsNode>(), "idleanimations", &typeid(ActionIdleAnimations), true},
        {std::make_shared<IdleEnableNode>(), "idleenable", &typeid(ActionIdleEnable), true},

        {std::make_shared<CameraNode>(), "camera", &typeid(ActionCamera), true},
        {std::make_shared<CameraRectNode>(), "camera", &typeid(ActionCameraRect), false},
        {std::make_shared<CameraZoomNode>(), "camerazoom", &typeid(ActionCameraZoom), true},

        {std::make_shared<BuildingBaseNode>(), "BaseType", nullptr, false},
        {std::make_shared<BuildingBuildNode>(), "buildingbuild", &typeid(ActionBuildingBuild), true},
        {std::make_shared<BuildingProgressNode>(), "buildingprogress", &typeid(ActionBuildingProgress), true},
        {std::make_shared<BuildingProgressLastSkinNode>(), "buildingprogress", &typeid(ActionBuildingProgressLastSkin),
         true},
        {std::make_shared<BuildingCraftStageNode>(), "buildingcraftstage", &typeid(ActionBuildingCraftStage), true},
        {std::make_shared<BuildingFinishNode>(), "buildingfinish", &typeid(ActionBuildingFinish), true},
        {std::make_shared<BuildingCustomizeNode>(), "buildingcustomize", &typeid(ActionBuildingCustomize), true},
        {std::make_shared<BuildingCustomizeShopNode>(), "buildingcustomize", &typeid(ActionBuildingCustomizeShop),
         true},
        {std::make_shared<BuildingShopSkinNode>(), "buildingshopskin", &typeid(ActionBuildingShopSkinSet), true},
        {std::make_shared<BusinessBuildNode>(), "businessbuild", &typeid(ActionBusinessBuild), true},
        {std::make_shared<IncreaseBusinessLevelActionNode>(), "BaseType", &typeid(ActionIncreaseBusinessLevel), false},
        {std::make_shared<SetShopItemStatusNode>(), "setshopitemstatus", &typeid(ActionShopItemStatusSet), true},

        {std::make_shared<ShowCutSceneNode>(), "showcutscene", &typeid(ActionShowCutScene), true},
        {std::make_shared<HideCutSceneNode>(), "hidecutscene", &typeid(ActionHideCutScene), false},
        {std::make_shared<ShowTextNode>(), "showtext", &typeid(ActionShowText), true},
        {std::make_shared<HideTextNode>(), "hidetext", &typeid(ActionHideText), false},
        {std::make_shared<DialogueAnimationNode>(), "dialogueanimation", &typeid(ActionDialogueAnimation), true},
        {std::make_shared<ChangeDialogueSpriteNode>(), "changedialoguesprite", &typeid(ActionChangeDialogueSprite),
         true},
        {std::make_shared<ShowBubbleTextNode>(), "showbubbletext", &typeid(ActionShowBubbleText), true},
        {std::make_shared<ShowRandomBubbleTextNode>(), "showbubbletext", &typeid(ActionShowRandomBubbleText), true},
        {std::make_shared<ShowBubbleIconsNode>(), "showbubbleicons", &typeid(ActionShowBubbleIcons), true},
        {std::make_shared<SetUserStringNode>(), "setuserstring", &typeid(ActionSetUserString), true},
        {std::make_shared<BlackoutScreenNode>(), "blackoutscreen", &typeid(ActionBlackoutScreen), true},
        {std::make_shared<HideBlackoutScreenNode>(), "hideblackoutscreen", &typeid(ActionHideBlackoutScreen), false},

        {std::make_shared<AddQuestNode>(), "addquest", nullptr, false},
        {std::make_shared<AddQuestNotificationNode>(), "addquestnotification", &typeid(ActionAddQuestNotification),
         true},
        {std::make_shared<TrackQuestCompletedNode>(), "BaseType", &typeid(ActionTrackQuestCompleted), false},
        {std::make_shared<UnlockAnimalAreaJournalNode>(), "unlockanimalareajournal",
         &typeid(ActionUnlockAnimalAreaJournal), true},
        {std::make_shared<UnlockAchievementNode>(), "unlockachievement", &typeid(ActionUnlockAchievement), true},
        {std::make_shared<UnlockStoryPhotoNode>(), "unlockstoryphoto", &typeid(ActionUnlockStoryPhoto), true},
        {std::make_shared<UnlockJournalFriendNode>(), "unlockjournalfriend", &typeid(ActionUnlockJournalFriend), true},
        {std::make_shared<UnlockTrainingItemNode>(), "unlocktrainingitem", &typeid(ActionUnlockTrainingItem), true},
        {std::make_shared<OpenJournalNode>(), "openJournal", &typeid(ActionOpenJournal), true},
        {std::make_shared<OpenAnimalQuestsNode>(), "BaseType", &typeid(ActionOpenAnimalQuests), false},
        {std::make_shared<OpenQuestsNode>(), "BaseType", &typeid(ActionOpenQuests), false},
        {std::make_shared<ShowFueNode>(), "showfue", &typeid(ActionShowFUE), false},
        {std::make_shared<HideFueNode>(), "showfue", &typeid(ActionHideFUE), false},
    };
    for (const Case& c : cases) {
        // Applied to a reference to a polymorphic object, typeid gives the class of the object
        // itself and not the declared ActionNode.
        const ActionNode& node = *c.node;
        // The class name labels the failures, since the kind would not tell apart the rows that
        // share one.
        const std::string name = engine::TypeInfo::NameOf(typeid(node));
        c.node->DoNotWaitForFinish = true;
        c.node->SetType("other");
        EXPECT_EQ(c.node->Type(), c.kind) << name;
        const auto action = c.node->GetAction(nullptr);
        // Having a kind of its own does not mean that a node makes an action: AddQuestNode reports
        // "addquest" and still yields null.
        if (!c.action) {
            EXPECT_FALSE(action) << name;
            continue;
        }
        ASSERT_TRUE(action) << name;
        const ActionBase& made = *action;
        // The comparison is exact, where a dynamic cast would also accept a derived class. It
        // tells apart, for example, the two nodes that both report "buildingprogress".
        EXPECT_EQ(typeid(made), *c.action) << name;
        // Nodes with the same kind can differ here: CameraNode passes the flag on, while
        // CameraRectNode leaves its action with false.
        EXPECT_EQ(action->DoNotWaitForFinish, c.passesWaitFlag) << name;
        EXPECT_EQ(action->CurrentState, ActionBase::State::Waiting) << name;
    }
}

// Sets fields to recognisable values and reads them back from the action. A field added to a node
// reaches its action only if GetAction copies it, so it needs a line here too.
TEST(NodeKindsTest, NodesCopyTheirFieldsIntoTheirActions)
{
    StopNode stop;
    stop.CharacterName = "Fox";
    stop.DirectionToLookAfter = 3;
    // The node spells this field with a capital and the action without one, so the two names do
    // not match letter for letter.
    stop.Immediate = true;
    // GetAction returns the common base type, so the cast is needed to reach the fields of the
    // particular action.
    const auto halt = std::dynamic_pointer_cast<ActionStop>(stop.GetAction(nullptr));
    EXPECT_EQ(halt->CharacterName, "Fox");
    EXPECT_EQ(halt->DirectionToLookAfter, 3);
    EXPECT_TRUE(halt->immediate);

    AddActionStageNode add;
    add.characterName = "Fox";
    add.idleObject = "Garden";
    add.stage = "dig";
    add.reset = true;
    const auto hand = std::dynamic_pointer_cast<ActionAddActionStage>(add.GetAction(nullptr));
    EXPECT_EQ(hand->characterName, "Fox");
    EXPECT_EQ(hand->idleObject, "Garden");
    EXPECT_EQ(hand->stage, "dig");
    EXPECT_TRUE(hand->reset);

    PauseWhileCharactersMoveNode wait;
    wait.CharactersNames = {"Fox", "Owl"};
    EXPECT_THAT(std::dynamic_pointer_cast<ActionPauseWhileCharactersMove>(wait.GetAction(nullptr))->CharactersNames,
                ElementsAre("Fox", "Owl"));

    AudioClipNode sound;
    sound.containerName = "Town";
    sound.clipName = "bell";
    const auto clip = std::dynamic_pointer_cast<ActionAudioClip>(sound.GetAction(nullptr));
    EXPECT_EQ(clip->containerName, "Town");
    EXPECT_EQ(clip->clipName, "bell");

    AnalyticsTutorialStepNode step;
    step.TutorialStepID = "intro_3";
    EXPECT_EQ(std::dynamic_pointer_cast<ActionAnalyticsTutorial>(step.GetAction(nullptr))->TutorialStepID, "intro_3");
}

TEST_F(NodeAssetsTest, StoredFieldsReachTheActionAlsoThoseOfTheNodesBase)
{
    // Four nodes of different kinds share one stage, so a single read covers text, numbers, flags
    // and lists. Unlike the test above, the values pass through the JSON reader first, which has
    // to fill inherited fields as well as the node's own.
    const auto cutscene =
        Container("Fields", R"({"type": "QuestObject", "stage": [{"type": "ActionStageNode", "action": [
        {"type": "BuildingBuildNode", "BuildingName": "Mill", "ProgressSkin": "Mill_Scaffold", "DoNotWaitForFinish": true},
        {"type": "IncreaseBusinessLevelActionNode", "BusinessName": "Bees", "Level": 2, "DoNotWaitForFinish": true},
        {"type": "GoToRandomNamedPointNode", "CharacterName": "Fox", "DirectionToLookAfter": 3, "Speed": 2.5,
         "points": ["Gate", "Well"], "directions": [1]},
        {"type": "BoolAnimationNode", "CharacterName": "Owl", "DirectionToLook": 5, "Animation": "Sleep",
         "IsPlayAnimation": true, "PlayCount": 4}]}]})");
    std::vector<std::shared_ptr<ActionStage>> stages;
    cutscene->GetActionStages(stages);
    ASSERT_EQ(stages.size(), 1u);
    const auto& actions = stages[0]->ActionQueue;
    // The actions are picked by index in the order of the JSON, so the count must be right before
    // they are used.
    ASSERT_EQ(actions.size(), 4u);

    const auto build = std::dynamic_pointer_cast<ActionBuildingBuild>(actions[0]);
    ASSERT_TRUE(build);
    EXPECT_EQ(build->BuildingName, "Mill");
    EXPECT_EQ(build->ProgressSkin, "Mill_Scaffold");
    // The JSON sets this flag both here and on the business node that follows; only this kind
    // hands it to its action.
    EXPECT_TRUE(build->DoNotWaitForFinish);

    const auto level = std::dynamic_pointer_cast<ActionIncreaseBusinessLevel>(actions[1]);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->BusinessName, "Bees");
    EXPECT_EQ(level->Level, 2);
    EXPECT_FALSE(level->DoNotWaitForFinish) << "this kind keeps its own wait flag";

    const auto walk = std::dynamic_pointer_cast<ActionGoToRandomNamedPoint>(actions[2]);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->CharacterName, "Fox");
    // This is still the stored value. The choice of a point, and of the direction that goes with
    // it, is made when the action starts, and that may replace it.
    EXPECT_EQ(walk->DirectionToLookAfter, 3);
    // 2.5 has an exact binary form, so the float can be compared for equality without a tolerance.
    EXPECT_EQ(walk->Speed, 2.5f);
    EXPECT_THAT(walk->points, ElementsAre("Gate", "Well"));
    // One direction for two points is copied as it stands, without padding; the walk deals with
    // the missing entry when it starts.
    EXPECT_THAT(walk->directions, ElementsAre(1));

    const auto animation = std::dynamic_pointer_cast<ActionBoolAnimation>(actions[3]);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->CharacterName, "Owl");
    EXPECT_EQ(animation->DirectionToLook, 5);
    EXPECT_EQ(animation->Animation, "Sleep");
    EXPECT_TRUE(animation->IsPlayAnimation);
}
