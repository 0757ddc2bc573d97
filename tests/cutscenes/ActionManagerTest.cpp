/*
 * Tests the runner that plays a queue of cutscene stages, from start to the finish event and
 * callbacks. Most tests queue stages of probe actions, which write their calls to a shared log,
 * then advance frames and compare the log, the queue and the running flags. The runner is reached
 * through static calls, while the fixture's reference gives access to its queue. Frame counts
 * matter: starting an action, removing it and ending a stage take separate frames, so a changed
 * count means changed timing. Others read cutscenes from assets or check the stages added for a
 * quest.
 */
#include "cutscenes/ActionManager.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/CutsceneProbe.h"
#include "cutscenes/actions/ActionShowSpeedupWindow.h"
#include "cutscenes/actions/DialogueActions.h"
#include "cutscenes/actions/QuestActions.h"
#include "quests/Quest.h"
#include "support/EngineTest.h"

#include <stdexcept>

using testing::ElementsAre;

namespace {

class ActionManagerTest : public EngineTest {
protected:
    // A runner is created for each test, since the static calls below need one to act on.
    ActionManagerTest() { runner = ActionManager::CreateInstance(true); }

    /// Queues a stage of probes.
    std::shared_ptr<ActionStage> Queue(const std::vector<std::pair<std::string, int>>& actions)
    {
        // The stage is returned so a test can still inspect it after it has left the queue. Each
        // pair holds a probe's name and its duration in updates.
        auto stage = ProbeStage(log, actions);
        runner->StageQueue.push_back(stage);
        return stage;
    }

    /// A cutscene of the quests' folder whose stages are pauses of these durations; -1 is a disabled stage.
    static void AddCutscene(const std::string& name, const std::vector<float>& pauses)
    {
        // The stage list is assembled as JSON text. A negative duration marks the stage as
        // disabled and is written as 0, so the pause itself stays valid.
        std::string stages;
        for (const float seconds : pauses)
            stages += std::string(stages.empty() ? "" : ",") + R"({"type": "ActionStageNode", "enable": )" +
                      (seconds < 0 ? "false" : "true") + R"(, "action": [{"type": "PauseNode", "Duration": )" +
                      std::to_string(std::max(seconds, 0.f)) + "}]}";
        AddAsset("SettingsBundles/ActionsScriptableObjects/" + name + ".asset",
                 R"({"type": "QuestObject", "stage": [)" + stages + "]}");
    }

    Ref<ActionManager> runner;
    // Shared by the probes of all stages in a test, so the log shows the order across stages as
    // well as within one.
    ProbeAction::Log log = std::make_shared<std::vector<std::string>>();
};

} // namespace

TEST_F(ActionManagerTest, StagesPlayInOrderAndTheQueueEndsWithTheEventThenTheOneShotCallbacks)
{
    const auto first = Queue({{"a", 0}, {"b", 0}, {"c", 0}});
    const auto second = Queue({{"d", 1}});
    std::vector<std::string> calls;
    // The handler and the callback note whether the runner still counts as running, which fixes
    // the moment at which they are called.
    ActionManager::OnQueueFinished.Add(
        [&] { calls.push_back(ActionManager::IsRunning() ? "event running" : "event"); });
    ActionManager::AddOnFinishCallback([&] {
        calls.push_back(ActionManager::IsRunning() ? "callback running" : "callback");
        // Added while the callbacks are being called, so it must not join the round in progress.
        ActionManager::AddOnFinishCallback([&] { calls.push_back("late"); });
    });
    ASSERT_TRUE(ActionManager::Start());
    EXPECT_TRUE(ActionManager::IsRunning());

    // Start, remove, start, remove, start, remove; then the empty stage stops, leaves, and the next one starts.
    RunFrames(6);
    EXPECT_FALSE(second->IsRunning);
    RunFrames();
    EXPECT_EQ(runner->StageQueue, std::vector{second});
    EXPECT_TRUE(second->IsRunning);
    EXPECT_THAT(*log, ElementsAre("a:start", "a:finish", "b:start", "b:finish", "c:start", "c:finish"));

    // The probe d lasts one update: one frame starts it, one updates and removes it, and one ends
    // the empty stage. The fourth frame finds the queue empty and finishes.
    RunFrames(3);
    EXPECT_TRUE(calls.empty());
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("event running", "callback running"));
    EXPECT_FALSE(ActionManager::IsRunning());

    // Stopping an idle runner raises the event again, now with IsRunning false. The one-shot
    // callbacks have been used up, so neither is called.
    ActionManager::Stop();
    EXPECT_THAT(calls, ElementsAre("event running", "callback running", "event")) << "the late callback was dropped";
    // The event is static and its handler refers to the local calls, so it must be cleared before
    // this test returns.
    ActionManager::OnQueueFinished.Clear();
    EXPECT_FALSE(ActionManager::Start()) << "an empty queue does not start";
}

TEST_F(ActionManagerTest, AnActionThatFailsIsDoneWithAndTheCutsceneStillEndsAndSaves)
{
    /// Fails as it starts, or at its first update.
    class Failing : public ProbeAction {
    public:
        Failing(bool atStart, ProbeAction::Log log) : ProbeAction("x", 5, std::move(log)), atStart(atStart) {}
        void Start() override
        {
            // The base call logs the start before the throw, so the failure comes from an action
            // that has already begun.
            ProbeAction::Start();
            if (atStart)
                throw std::runtime_error("no such character");
        }
        // Throws without reaching the base, so the probe can never run out its duration of 5 by
        // itself. The stage has to end it because of the failure.
        void Update() override { throw std::runtime_error("no such building"); }
        bool atStart;
    };
    // Both rounds use the same runner, so the second also shows that a failed cutscene leaves it
    // able to start again.
    for (const bool atStart : {true, false}) {
        log->clear();
        const auto stage = Queue({{"a", 0}});
        stage->Add(std::make_shared<Failing>(atStart, log));
        stage->Add(std::make_shared<ProbeAction>("b", 1, log));
        ASSERT_TRUE(ActionManager::Start());
        // Twenty frames are more than the three short actions need; a failed action that blocked
        // the queue would still be running afterwards.
        RunFrames(20);
        EXPECT_FALSE(ActionManager::IsRunning()) << (atStart ? "failed at its start" : "failed in its update");
        ExpectError(atStart ? "no such character" : "no such building");
        // The probe queued behind the failing action must run to its end, so a failure costs one
        // action and not the rest of the stage.
        EXPECT_THAT(*log, testing::Contains("b:finish"));
    }
}

TEST_F(ActionManagerTest, WhilePausedNothingAdvances)
{
    Queue({{"walk", 2}});
    ActionManager::Start();
    // Paused before the first frame: Start marks the stage as running, but its action starts with
    // a frame, so the log stays empty.
    ActionManager::Pause();
    EXPECT_TRUE(ActionManager::IsPaused());
    RunFrames(10);
    EXPECT_TRUE(log->empty());
    ActionManager::Resume();
    // A duration of 2 gives a start and two updates, the last of which finishes it. The remaining
    // frames let the stage and then the queue end.
    RunFrames(6);
    EXPECT_THAT(*log, ElementsAre("walk:start", "walk:update", "walk:update", "walk:finish"));
    EXPECT_FALSE(ActionManager::IsRunning());
}

TEST_F(ActionManagerTest, AFinishedLaterStageLeavesAfterTheFirstWasUpdatedAndNoActionRunsTwice)
{
    const auto first = Queue({{"walk", 10}});
    const auto second = Queue({{"wave", 0}});
    ActionManager::Start();
    // Started by hand so that two stages run at once; normally a stage starts when the one before
    // it has left.
    second->Start();
    RunFrames(3);
    EXPECT_EQ(runner->StageQueue, std::vector{first});
    // In the third frame the second stage leaves from behind the first. The walk has one update
    // per frame after its start, so removing a stage during the pass must not cause another visit
    // to it.
    EXPECT_THAT(*log, ElementsAre("walk:start", "wave:start", "wave:finish", "walk:update", "walk:update"));
}

TEST_F(ActionManagerTest, ReadingAppendsACutsceneForItsQuestOrReplacesTheQueue)
{
    AddCutscene("Meeting", {1, -1, 2});
    const auto old = std::make_shared<Quest>();
    const auto quest = std::make_shared<Quest>();
    const auto playing = Queue({{"walk", 50}});
    ActionManager::Start();
    RunFrames(2);

    // An empty name, an empty folder and an unknown cutscene are refused, and the counts below
    // show that these calls add nothing to the queue.
    EXPECT_FALSE(ActionManager::ReadFromScriptableObject("", old, false));
    EXPECT_FALSE(ActionManager::ReadFromScriptableObject("", "Meeting", old, false));
    EXPECT_FALSE(ActionManager::ReadFromScriptableObject("Missing", old, false));
    ASSERT_TRUE(ActionManager::ReadFromScriptableObject("Meeting", old, false));
    ASSERT_TRUE(ActionManager::ReadFromScriptableObject("ActionsScriptableObjects", "Meeting", quest, false));
    // One stage was already playing and each of the two reads adds two, which makes five.
    ASSERT_EQ(runner->StageQueue.size(), 5u) << "the disabled stage is left out";
    // The probe stage has no quest, hence the null in front. The second read must not overwrite
    // the quest of the stages read before it.
    const std::vector<std::shared_ptr<Quest>> quests = {nullptr, old, old, quest, quest};
    for (size_t index = 0; index < quests.size(); ++index) {
        EXPECT_EQ(runner->StageQueue[index]->ParentQuest, quests[index]) << "each cutscene keeps its own quest";
        EXPECT_EQ(runner->StageQueue[index]->ActionOwner, runner.Get());
    }

    // With true as the last argument the queue is emptied first, even though its first stage is
    // still playing.
    ASSERT_TRUE(ActionManager::ReadFromScriptableObject("Meeting", quest, true));
    EXPECT_EQ(runner->StageQueue.size(), 2u);
    EXPECT_THAT(*log, ElementsAre("walk:start", "walk:update")) << "the dropped stage's actions got no call";
    // The local pointer keeps the dropped stage alive. It was discarded without being stopped, so
    // its flag still says running.
    EXPECT_TRUE(playing->IsRunning);
    EXPECT_TRUE(ActionManager::IsRunning()) << "the runner goes on";
    EXPECT_FALSE(runner->StageQueue.front()->IsRunning) << "the new first stage waits for the next start";
    // Start may be called on a runner that is already running, and here it starts the new first
    // stage.
    ActionManager::Start();
    EXPECT_TRUE(runner->StageQueue.front()->IsRunning);
}

TEST_F(ActionManagerTest, TheDialogueSkipForceFinishesTheFirstStageUpToTheActionThatHidesTheText)
{
    const auto stage = Queue({{"done", 0}, {"talk", 50}});
    ActionManager::Start();
    // Three frames start done, remove it and start talk, so talk is the running action when the
    // skip comes.
    RunFrames(3);
    // A finished action is put in front by hand, giving old, talk, the hiding action and after.
    // The skip must pass over old and stop before after.
    stage->ActionQueue.insert(stage->ActionQueue.begin(), std::make_shared<ProbeAction>("old", 0, log));
    stage->ActionQueue.front()->CurrentState = ActionBase::State::Completed;
    stage->Add(std::make_shared<ActionHideText>());
    stage->Add(std::make_shared<ProbeAction>("after", 0, log));
    log->clear();

    ActionManager::SkipDialogActions();
    EXPECT_THAT(*log, ElementsAre("talk:force")) << "a completed action is done with, and waits for its removal";
    EXPECT_EQ(stage->ActionQueue.size(), 4u) << "the stage removes them itself";

    // Index 2 is the hiding action. With it gone the skip has no stopping point, and talk was
    // already ended by the first call, so after is the one left to force.
    stage->ActionQueue.erase(stage->ActionQueue.begin() + 2);
    log->clear();
    ActionManager::SkipDialogActions();
    EXPECT_THAT(*log, ElementsAre("after:force")) << "without one, all of them that have not ended";
}

TEST_F(ActionManagerTest, NextStageCutsTheFirstStageShortAndStopsAfterTheLast)
{
    Queue({{"walk", 50}});
    Queue({{"talk", 50}});
    ActionManager::Start();
    RunFrames();
    // The walk is finished through its normal finish call, and the next stage is running at once,
    // without a frame in between.
    ActionManager::NextStage();
    EXPECT_THAT(*log, ElementsAre("walk:start", "walk:finish"));
    ASSERT_EQ(runner->StageQueue.size(), 1u);
    EXPECT_TRUE(runner->StageQueue.front()->IsRunning);
    bool ended = false;
    ActionManager::AddOnFinishCallback([&] { ended = true; });
    // No stage is left to move on to, so the runner ends within this call, and the callback has
    // run before it returns.
    ActionManager::NextStage();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(ActionManager::IsRunning());
}

TEST_F(ActionManagerTest, AQuestsFinalStagesCloseItsStartAndItsEnd)
{
    const auto quest = std::make_shared<Quest>();
    quest->Id = "bakery";
    ActionManager::AddQuestStartFinalActions(quest);
    ActionManager::AddQuestFinishFinalActions(quest);
    ASSERT_EQ(runner->StageQueue.size(), 2u);
    // The stages are queued in the order of the two calls, start first. Their names are the
    // quest's id plus a fixed ending, so the id must be set beforehand.
    const auto& start = *runner->StageQueue[0];
    const auto& finish = *runner->StageQueue[1];
    EXPECT_EQ(start.Name, "bakery_final_start_action");
    EXPECT_EQ(start.xmlName, start.Name);
    EXPECT_EQ(start.Owner, ActionStage::StageType::Quest);
    EXPECT_EQ(finish.Name, "bakery_final_finish_action");
    EXPECT_EQ(finish.Owner, ActionStage::StageType::Final);
    for (const ActionStage* stage : {&start, &finish}) {
        EXPECT_EQ(stage->ParentQuest, quest);
        // Unlike stages read from a cutscene asset, these are not given the runner as their owner.
        EXPECT_EQ(stage->ActionOwner, nullptr);
        ASSERT_EQ(stage->ActionQueue.size(), 1u);
        // The action reports the same quest as its stage.
        EXPECT_EQ(stage->ActionQueue.front()->ParentQuest(), quest);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<ActionShowSpeedupWindow>(start.ActionQueue.front()));
    EXPECT_TRUE(std::dynamic_pointer_cast<ActionTrackQuestCompleted>(finish.ActionQueue.front()));
    std::string name;
    // An empty name has nothing to rename: the call says so and leaves the string as it was.
    EXPECT_FALSE(runner->TryRenameCharacterName(name));
    EXPECT_TRUE(name.empty());
}
