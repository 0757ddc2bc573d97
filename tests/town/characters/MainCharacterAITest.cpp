/*
 * Drives a MainCharacterAI frame by frame and checks which stage it holds after every step. Test
 * sets are written as JSON assets that load as TestIdle, whose scenes turn into stages of one
 * FramesAction each. The AI keeps the loaded set in AvailableActions, draws stages from it into
 * ActionQueue and plays the one in front. Tests therefore look at two things that can differ at a
 * given moment: the set to draw from and the stage being played. Most frame counts below leave
 * room for the frames spent starting a stage, leaving it and drawing the next.
 */
#include "town/characters/MainCharacterAI.h"

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/IStagesContainer.h"
#include "engine/data/Random.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "quests/QuestSystem.h"
#include "support/EngineTest.h"
#include "town/characters/AIActions.h"
#include "town/characters/BaseCharacter.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// An action that lasts a number of frames, and counts how often it ran.
class FramesAction : public ActionBase {
public:
    explicit FramesAction(int frames) : frames(frames) {}

    void Start() override
    {
        ActionBase::Start();
        // The countdown is reset here and not in the constructor, so an action started again lasts
        // its full length once more.
        left = frames;
        ++starts;
        foundStage = static_cast<bool>(Stage());
    }
    void Update() override
    {
        // The count drops before it is tested, so an action of 3 frames finishes in its third
        // Update. Lengths of 0 and 1 both finish in the first one.
        if (--left <= 0)
            Finish();
    }

    int frames;
    int left = 0;
    int starts = 0;
    /// Whether it found its stage, through which an action finds the character whose name it leaves empty.
    bool foundStage = false;
};

/// Idle scenes written by a test: each stage is one action of some frames.
class TestIdle : public Resource, public IStagesContainer {
public:
    struct Scene {
        // The fields listed here are the keys a scene may have in the JSON. The initialisers below
        // supply 1 for weight and frames, which the tests often leave out.
        static void Describe(TypeBuilder<Scene>& type) { ENGINE_FIELDS(type, name, weight, frames); }

        std::string name;
        int weight = 1;
        int frames = 1;
    };

    static void Describe(TypeBuilder<TestIdle>& type) { ENGINE_FIELDS(type, scenes); }

    // Builds new stages and actions on every call, so two callers never share a countdown. Stages
    // are appended in the order of the scenes, without clearing the vector, and two scenes of one
    // name both come through: choosing between them is left to the caller.
    void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) const override
    {
        for (const Scene& scene : scenes) {
            auto stage = std::make_shared<ActionStage>();
            stage->Name = scene.name;
            stage->Weight = scene.weight;
            stage->Add(std::make_shared<FramesAction>(scene.frames));
            stages.push_back(stage);
        }
    }
    // Returns the first stage of that name, freshly built, and throws std::out_of_range when there
    // is none; it never returns null.
    std::shared_ptr<ActionStage> GetStageByName(const std::string& stageName) const override
    {
        std::vector<std::shared_ptr<ActionStage>> stages;
        GetActionStages(stages);
        for (const auto& stage : stages)
            if (stage->Name == stageName)
                return stage;
        throw std::out_of_range(stageName);
    }

    std::vector<Scene> scenes;
};

// The name registered here is the one that AddSet writes under the "type" key.
ENGINE_TYPE(TestIdle, Resource);

class MainCharacterAITest : public EngineTest {
protected:
    /// An idle set: each name lasts the given frames.
    static void AddSet(const std::string& name, const std::string& scenes)
    {
        // The scenes text is pasted in unchecked and must be a complete JSON array. "[]" gives a
        // set that exists but holds no scenes.
        AddAsset("SettingsBundles/CharacterActionsScriptableObjects/" + name + ".asset",
                 R"({"type": "TestIdle", "scenes": )" + scenes + "}");
    }

    static Ref<MainCharacterAI> MakeAI(const std::string& name)
    {
        // The name is the prefix of the sets the AI looks for. With IgnoreChapter on, the default
        // set is plain "CatDefaultIdle", without a chapter or day suffix, so most tests need no
        // QuestSystem.
        const Ref<MainCharacterAI> ai = Make<MainCharacterAI>(name);
        ai->characterName = name;
        ai->IgnoreChapter = true;
        return ai;
    }

    static std::shared_ptr<ActionStage> Stage(const std::string& name, int weight, int frames = 1)
    {
        // A stage made by hand, for putting straight into AvailableActions or the queue without an
        // asset. A weight of 0 makes a stage that is neither drawn nor accepted by
        // AddStageToActionQueue.
        auto stage = std::make_shared<ActionStage>();
        stage->Name = name;
        stage->BaseWeight = weight;
        stage->ActionQueue.push_back(std::make_shared<FramesAction>(frames));
        return stage;
    }

    static std::vector<std::string> Loaded(const Ref<MainCharacterAI>& ai)
    {
        // Names come in the container's own order, which ElementsAre checks too. The last test
        // relies on it: it expects "Nap" before "Dig", which is not alphabetical.
        std::vector<std::string> names;
        for (const auto& [name, stage] : ai->AvailableActions)
            names.push_back(name);
        return names;
    }

    static std::string Current(const Ref<MainCharacterAI>& ai)
    {
        // An empty string stands for having no current stage, so a comparison with a name fails
        // cleanly instead of dereferencing null.
        const auto stage = ai->GetCurrentAction();
        return stage ? stage->Name : "";
    }
};

TEST_F(MainCharacterAITest, StagesAreDrawnInProportionToTheirCappedWeight)
{
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    ai->AvailableActions["never"] = Stage("never", 0);
    ai->AvailableActions["some"] = Stage("some", 3);
    ai->AvailableActions["often"] = Stage("often", 25);
    // A fixed seed makes the draws repeat from run to run, so the tolerance below cannot fail by
    // chance now and then.
    Random::Seed(11);
    // A multiple of 13, the sum of the capped weights 0 + 3 + 10, so the integer divisions below
    // are exact: 3000 and 10000. Without the cap of 10 on the weight 25, "some" would come out
    // near 13000 * 3 / 28, about 1393, far outside the tolerance.
    constexpr int Draws = 13000;
    for (int i = 0; i < Draws; ++i)
        ai->AddRandomActionToQueue();
    std::map<std::string, int> counts;
    // No frame is run in this test, so nothing has left the queue and every draw can still be
    // counted.
    for (const auto& stage : ai->ActionQueue)
        ++counts[stage->Name];
    // Uses count() because operator[] would insert the missing name.
    EXPECT_EQ(counts.count("never"), 0u);
    EXPECT_NEAR(counts["some"], Draws * 3 / 13, 150);
    EXPECT_NEAR(counts["often"], Draws * 10 / 13, 150);
    // The pointers must differ: playing a queued stage must not change the one in the set, which
    // can be drawn again.
    EXPECT_NE(ai->ActionQueue[0], ai->AvailableActions.at(ai->ActionQueue[0]->Name)) << "a copy is queued";
}

TEST_F(MainCharacterAITest, SetNamesComeFromTheCharacterTheChapterAndTheDay)
{
    const Ref<MainCharacterAI> lion = MakeAI("Lion 2");
    // The default set is looked up under "Lion", without the number, while the start and tap sets
    // below use the full "Lion 2". Each load replaces the set before it, so exactly one name is
    // left every time.
    AddSet("LionDefaultIdle", R"([{"name": "Roar"}])");
    AddSet("Lion 2OnStartGame", R"([{"name": "Stretch"}])");
    AddSet("Lion 2ClickActions", R"([{"name": "Purr"}])");
    EXPECT_TRUE(lion->LoadDefaultActions());
    EXPECT_THAT(Loaded(lion), ElementsAre("Roar"));
    lion->LoadStartGameActions();
    EXPECT_THAT(Loaded(lion), ElementsAre("Stretch"));
    lion->LoadClickActions();
    EXPECT_THAT(Loaded(lion), ElementsAre("Purr"));

    const auto story = QuestSystem::CreateInstance(false);
    story->CurrentChaperId = "4";
    story->Chapters["4"] = std::make_shared<Chapter>(Chapter{.LocationIndex = 0, .CurrentDayId = 2});
    const Ref<MainCharacterAI> cat = MakeAI("Cat");
    cat->IgnoreChapter = false;
    // With chapter 4 and day 2, the name with the day, "CatDefaultIdle_4_2", is taken if such a
    // set exists. Otherwise the chapter's name is returned, although no asset of that name has
    // been added here.
    EXPECT_EQ(cat->GetDefaultActionName("CatDefaultIdle"), "CatDefaultIdle_4") << "taken without a check";
    // An empty array is enough, since the lookup asks whether the set exists and not what it
    // holds.
    AddSet("CatDefaultIdle_4_2", "[]");
    EXPECT_EQ(cat->GetDefaultActionName("CatDefaultIdle"), "CatDefaultIdle_4_2");
    // idleChapter goes before the chapter and day of the story, even though the set
    // "CatDefaultIdle_4_2" exists, and it still counts when IgnoreChapter is on. The bare name
    // comes back when idleChapter is empty and the chapter is ignored.
    cat->idleChapter = "X";
    EXPECT_EQ(cat->GetDefaultActionName("CatDefaultIdle"), "CatDefaultIdle_X");
    cat->IgnoreChapter = true;
    EXPECT_EQ(cat->GetDefaultActionName("CatDefaultIdle"), "CatDefaultIdle_X");
    cat->idleChapter.clear();
    EXPECT_EQ(cat->GetDefaultActionName("CatDefaultIdle"), "CatDefaultIdle");
}

TEST_F(MainCharacterAITest, ItPlaysOneStageToItsEndAndDrawsAgain)
{
    // Two scenes share a name but differ in length. If the one of 50 frames were taken, the stage
    // could not be finished after the few frames run below.
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 3}, {"name": "Nap", "frames": 50}])");
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    ai->StartIdle();
    RunFrames();
    EXPECT_THAT(Loaded(ai), ElementsAre("Nap")) << "the first stage of a name wins";
    ASSERT_EQ(Current(ai), "Nap");
    // Kept for comparison by pointer: the next stage drawn is called "Nap" as well, so its name
    // could not tell the two apart.
    const auto first = ai->GetCurrentAction();
    EXPECT_TRUE(first->IsRunning);
    // The action starts a frame after its stage, and leaves the stage in a frame of its own.
    RunFrames(5);
    EXPECT_TRUE(first->IsFinished);
    RunFrames();
    EXPECT_TRUE(ai->ActionQueue.empty()) << "the finished stage leaves the queue";
    RunFrames();
    // Leaving the queue and drawing again take a frame each. Exactly one stage is drawn, not
    // several in advance.
    ASSERT_EQ(ai->ActionQueue.size(), 1u);
    EXPECT_NE(ai->GetCurrentAction(), first);
    EXPECT_TRUE(ai->GetCurrentAction()->IsRunning);
}

TEST_F(MainCharacterAITest, AStageWithoutActionsDoesNotHoldTheCharacterForEver)
{
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    auto empty = Stage("Empty", 1);
    // The helper always adds an action. Without one there is no Finish() to end the stage, so the
    // AI has to get past it some other way.
    empty->ActionQueue.clear();
    ai->AvailableActions["Empty"] = empty;
    ai->StartIdle();
    RunFrames(3);
    // Zero is allowed as well as one, because the frame may fall between dropping a stage and
    // drawing the next.
    EXPECT_LE(ai->ActionQueue.size(), 1u);
    const auto drawn = ai->GetCurrentAction();
    RunFrames(2);
    EXPECT_NE(ai->GetCurrentAction(), drawn) << "it was dropped and another drawn";
}

TEST_F(MainCharacterAITest, ATapPlaysOneTapSceneFirstAndIsIgnoredWhileOneRuns)
{
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 100}])");
    AddSet("CatClickActions", R"([{"name": "Hiss", "frames": 5}])");
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    // Called before StartIdle on purpose: a tap is ignored then and leaves no tap stage behind.
    ai->StartClickAction();
    EXPECT_FALSE(ai->currentClickStage) << "ignored while the idle life is not running";

    ai->StartIdle();
    RunFrames(2);
    ASSERT_EQ(Current(ai), "Nap");
    const auto nap = ai->GetCurrentAction();
    ai->StartClickAction();
    ASSERT_TRUE(ai->currentClickStage);
    const auto hiss = ai->currentClickStage;
    ai->StartClickAction();
    // The second tap neither replaces the running tap stage nor queues another. The two entries
    // are "Hiss" in front and the interrupted "Nap" behind it.
    EXPECT_EQ(ai->currentClickStage, hiss);
    EXPECT_EQ(ai->ActionQueue.size(), 2u);
    EXPECT_THAT(Loaded(ai), ElementsAre("Nap")) << "the idle set is back in place";

    // Nine frames cover the five of "Hiss" and those for starting and leaving it, while "Nap" with
    // its 100 is far from done. The same nap object is then current again, not a new draw.
    RunFrames(9);
    EXPECT_TRUE(hiss->IsFinished);
    EXPECT_FALSE(ai->currentClickStage);
    EXPECT_EQ(ai->GetCurrentAction(), nap);
    EXPECT_TRUE(nap->IsRunning);
}

TEST_F(MainCharacterAITest, ATapScenesActionsFindTheirStageAndSoTheirCharacter)
{
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 100}])");
    AddSet("CatClickActions", R"([{"name": "Hiss", "frames": 5}])");
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    ai->StartIdle();
    RunFrames(2);
    ai->StartClickAction();
    ASSERT_TRUE(ai->currentClickStage);
    // The action is taken from the queued stage, because that is the one played; actions built by
    // another call to the set would never start.
    const auto hiss = std::dynamic_pointer_cast<FramesAction>(ai->currentClickStage->ActionQueue.front());
    RunFrames(2);
    // Checked first, since foundStage is also false for an action that has not started.
    ASSERT_EQ(hiss->starts, 1);
    EXPECT_TRUE(hiss->foundStage);
    std::string name;
    // The name passed in is empty, and the stage's owner fills in its own.
    hiss->Stage()->ActionOwner->TryRenameCharacterName(name);
    EXPECT_EQ(name, "Cat");
}

TEST_F(MainCharacterAITest, AStageQueuedAfreshDuringATapSceneIsPlayed)
{
    // Tapping a building while the character's tap scene runs sends the character there, in place of everything.
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 100}])");
    // Fifty frames, so the tap scene cannot have ended by itself when it is found gone below.
    AddSet("CatClickActions", R"([{"name": "Hiss", "frames": 50}])");
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    ai->StartIdle();
    RunFrames(2);
    ai->StartClickAction();
    RunFrames(2);
    ASSERT_TRUE(ai->currentClickStage && ai->currentClickStage->IsRunning);
    const auto visit = Stage("Visit", 1, 5);
    // With true the stage takes the place of everything queued, the running tap scene included.
    // The stage passed in is itself played, which is why its own IsFinished can be watched
    // afterwards.
    ai->AddStageToActionQueue(visit, true);
    RunFrames(2);
    EXPECT_FALSE(ai->currentClickStage);
    EXPECT_EQ(Current(ai), "Visit");
    RunFrames(10);
    EXPECT_TRUE(visit->IsFinished);
}

TEST_F(MainCharacterAITest, TappingTheCharacterStartsATapScene)
{
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 100}])");
    AddSet("CatClickActions", R"([{"name": "Hiss", "frames": 5}])");
    Screen::SetSize(1080, 1920);
    Build(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 10}, "ColliderRaycaster": {}})");
    const Ref<SceneObject> cat = Build(R"({"MainCharacterAI": {"characterName": "Cat", "IgnoreChapter": true},
        "BoxCollider": {"size": [2, 2, 2]}, "CharacterInteract": {"targetCharacter": "/"}})");
    const Ref<MainCharacterAI> ai = cat->GetComponent<MainCharacterAI>();
    // The idle life has to run before the tap, which would otherwise be ignored.
    ai->StartIdle();
    RunSeconds(1);
    // The middle of the 1080 by 1920 screen, where the camera looks at the box around the origin.
    // Press and release get a frame each, and the check follows at once, before the five frames of
    // "Hiss" are over.
    Input::Post(PointerPressed{{540, 960}});
    RunFrames();
    Input::Post(PointerReleased{{540, 960}});
    RunFrames();
    ASSERT_TRUE(ai->currentClickStage);
    EXPECT_EQ(ai->currentClickStage->Name, "Hiss");
}

TEST_F(MainCharacterAITest, AfterALevelOneSceneOfItsSetThenTheDefaultSet)
{
    CreatePersistentManagers();
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 100}])");
    AddSet("CatOnMatch3Win", R"([{"name": "Cheer", "frames": 3}])");
    AddSet("CatOnMatch3Lose", R"([{"name": "Sulk", "frames": 3}])");
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    // Set before the first frame, and the event is raised after it, so that the AI is already
    // listening for the result of a level.
    ai->MainCharacter = true;
    RunFrames();
    GameController::Instance()->OnMatch3Completed.Raise(true);
    // The set changes during Raise itself, without a frame in between. Playing it takes frames,
    // and once its one scene has ended the default set is loaded again.
    EXPECT_THAT(Loaded(ai), ElementsAre("Cheer"));
    RunFrames(2);
    EXPECT_EQ(Current(ai), "Cheer");
    RunFrames(5);
    EXPECT_THAT(Loaded(ai), ElementsAre("Nap"));
    RunFrames(2);
    EXPECT_EQ(Current(ai), "Nap");

    ai->SetEnabled(false);
    // A lost level would load "Sulk", so finding "Nap" shows that the disabled AI did not react.
    GameController::Instance()->OnMatch3Completed.Raise(false);
    EXPECT_THAT(Loaded(ai), ElementsAre("Nap")) << "no longer listening";
}

TEST_F(MainCharacterAITest, ATapWithoutATapSetDoesNotKeepTheCharacterInItsLevelSet)
{
    CreatePersistentManagers();
    // No set of tap scenes is added here. The default set has to serve for the tap, while the
    // level set is still the one in use.
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 10}])");
    AddSet("CatOnMatch3Win", R"([{"name": "Cheer", "frames": 20}])");
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    ai->MainCharacter = true;
    RunFrames();
    GameController::Instance()->OnMatch3Completed.Raise(true);
    RunFrames(2);
    ASSERT_EQ(Current(ai), "Cheer");
    ai->StartClickAction();
    ASSERT_TRUE(ai->currentClickStage);
    EXPECT_EQ(ai->currentClickStage->Name, "Nap") << "the tap falls back on the default set";
    // Long enough for the tap's "Nap" of 10 frames and the "Cheer" of 20 to end and for idle
    // scenes to follow.
    RunFrames(60);
    EXPECT_THAT(Loaded(ai), ElementsAre("Nap")) << "the cheering is not played again and again";
    // The queue is empty for a moment between two stages, and Current is then "". Changing the
    // lengths or the number of frames above can make this check fall into such a gap.
    EXPECT_EQ(Current(ai), "Nap");
}

TEST_F(MainCharacterAITest, AMissingSetForALevelFallsBackAtTheNextCheck)
{
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 100}])");
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    // There is no "CatOnMatch3Lose" here. The failed load leaves the AI with an empty set, and it
    // finds its way back to the default one within 1.1 seconds, without StartIdle or any other
    // call.
    ai->LoadAfterMatch3Actions(false);
    EXPECT_TRUE(ai->AvailableActions.empty());
    RunSeconds(1.1);
    EXPECT_THAT(Loaded(ai), ElementsAre("Nap"));
}

TEST_F(MainCharacterAITest, PausingEndsTheQueuedStagesAndDropsTheSet)
{
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 100}])");
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    ai->LoadDefaultActions();
    ai->Pause(true);
    EXPECT_THAT(Loaded(ai), ElementsAre("Nap")) << "with an empty queue the set stays";
    // Ending a pause is enough to set the idle life going; StartIdle is not called in this test.
    ai->Pause(false);
    RunFrames(2);
    const auto nap = ai->GetCurrentAction();
    ASSERT_TRUE(nap && nap->IsRunning);
    // Fetched before the pause, which empties the stage's own queue and would put the action out
    // of reach.
    const auto action = std::static_pointer_cast<FramesAction>(nap->ActionQueue.front());

    ai->Pause(true);
    EXPECT_TRUE(nap->ActionQueue.empty());
    EXPECT_TRUE(action->IsCompleted());
    EXPECT_TRUE(ai->ActionQueue.empty());
    EXPECT_TRUE(ai->AvailableActions.empty());
    // Three frames, one more than the two in which a stage is drawn and started when not paused.
    RunFrames(3);
    EXPECT_TRUE(ai->ActionQueue.empty()) << "nothing is drawn while paused";

    ai->Pause(false);
    RunFrames(2);
    EXPECT_THAT(Loaded(ai), ElementsAre("Nap"));
    EXPECT_EQ(Current(ai), "Nap");
}

TEST_F(MainCharacterAITest, DisablingStopsTheQueueAndBreakingStopsTheCurrentStage)
{
    AddSet("CatDefaultIdle", R"([{"name": "Nap", "frames": 100}])");
    const Ref<MainCharacterAI> ai = MakeAI("Cat");
    ai->StartIdle();
    RunFrames(2);
    const auto nap = ai->GetCurrentAction();
    // BreakStage finishes the stage at once, but it leaves the queue in the next frame, and
    // another is drawn after that.
    ai->BreakStage();
    EXPECT_TRUE(nap->IsFinished);
    RunFrames();
    EXPECT_TRUE(ai->ActionQueue.empty());
    RunFrames(2);
    ASSERT_TRUE(ai->GetCurrentAction());

    ai->Enable(false);
    EXPECT_TRUE(ai->ActionQueue.empty());
    // Disabling empties the queue without ending the idle life: AiIsRunning stays true although
    // nothing is played.
    EXPECT_TRUE(ai->AiIsRunning);
    RunFrames(3);
    EXPECT_TRUE(ai->ActionQueue.empty()) << "nothing runs while disabled";

    ai->Enable(true);
    // The weight of 0 is what makes the stage's conditions fail.
    auto blocked = Stage("Blocked", 0);
    ai->AddStageToActionQueue(blocked, false);
    EXPECT_TRUE(ai->ActionQueue.empty()) << "a stage whose conditions fail is not queued";
    ai->AddStageToActionQueue(Stage("Wave", 2), true);
    EXPECT_EQ(Current(ai), "Wave");
}

TEST_F(MainCharacterAITest, CachedSetsAreLoadedAgainWithTheDefaultSet)
{
    CreatePersistentManagers();
    const Ref<GameController> game = GameController::Instance();
    // The pool in which names of cached sets are kept for each character; the test supplies its
    // own.
    game->Actions = std::make_shared<AIActions>();
    AddSet("CatDefaultIdle", R"([{"name": "Nap"}])");
    AddSet("CatGarden", R"([{"name": "Dig"}, {"name": "Nap"}])");
    const Ref<SceneObject> object = SceneObject::Create("Cat");
    // The AI is added before the character, which is then expected to have picked it up as its
    // CharacterAI.
    const Ref<MainCharacterAI> ai = object->AddComponent<MainCharacterAI>();
    ai->IgnoreChapter = true;
    const Ref<BaseCharacter> cat = object->AddComponent<CharacterSystem::CatPerson>();
    EXPECT_EQ(cat->CharacterAI, ai);
    cat->characterName = "Cat";
    ai->characterName = "Cat";
    game->AddCharacter(cat);

    EXPECT_TRUE(ai->AddActionStage("CatGarden", true));
    // Adding the same set twice succeeds both times, but its name is pooled once. A set that does
    // not exist gives false.
    EXPECT_TRUE(ai->AddActionStage("CatGarden", true));
    EXPECT_THAT(game->Actions->ActionsPool.at("Cat"), ElementsAre("CatGarden"));
    EXPECT_FALSE(ai->AddActionStage("CatAttic", true));
    ai->LoadDefaultActions();
    // The default set comes first and the cached one after it. "Nap" is in both and appears once,
    // so "CatGarden" adds just "Dig", although it lists that first.
    EXPECT_THAT(Loaded(ai), ElementsAre("Nap", "Dig"));

    std::string name;
    EXPECT_TRUE(ai->TryRenameCharacterName(name));
    EXPECT_EQ(name, "Cat");
    // Without a name of its own the AI has nothing to give, and says so by returning false.
    ai->characterName.clear();
    EXPECT_FALSE(ai->TryRenameCharacterName(name));
}

} // namespace
