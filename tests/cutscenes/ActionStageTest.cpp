/*
 * Tests one stage by itself, driven by direct Update calls, not by frames. Probe actions log their
 * start, update, finish and forced finish, so the tests can pin down which calls happen in which
 * update. They cover blocking and detached actions, the different ways to end a stage early, the
 * weight a stage gets from its conditions, and what copies share with their source. A stage must
 * be started before updates have an effect, and it ends in an update that finds its queue empty.
 */
#include "cutscenes/ActionStage.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/CutsceneProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

/// Holds as told and counts its tests.
class Told : public ActionConditionBase {
public:
    // The result is set when the condition is updated, not here, so a stage that skipped the
    // update would not see it.
    explicit Told(bool holds) : holds(holds) {}
    void Update() override
    {
        // The count shows whether a stage tested this condition at all or stopped at an earlier
        // one.
        ++updates;
        _state = holds;
    }

    bool holds;
    int updates = 0;
};

/// Updates the stage until it is finished; the number of updates.
int Play(ActionStage& stage)
{
    int updates = 0;
    // The limit keeps a stage that never finishes from hanging the test; the count of 100 then
    // fails the comparison.
    while (!stage.IsFinished && updates < 100) {
        stage.Update();
        ++updates;
    }
    return updates;
}

} // namespace

TEST(ActionStageTest, BlockingActionsRunOneAfterAnotherAndEachRemovalTakesAnUpdate)
{
    const auto log = std::make_shared<std::vector<std::string>>();
    // A duration of 0 finishes an action in the update that starts it, while 1 needs a further
    // update.
    const auto stage = ProbeStage(log, {{"a", 0}, {"b", 1}});
    stage->Update();
    EXPECT_TRUE(log->empty()) << "a stage that was not started does nothing";

    ASSERT_TRUE(stage->Start());
    // Start a, remove a, start b, update b and remove it, then the empty stage stops.
    EXPECT_EQ(Play(*stage), 5);
    EXPECT_THAT(*log, ElementsAre("a:start", "a:finish", "b:start", "b:update", "b:finish"));
    EXPECT_FALSE(stage->IsRunning);
    EXPECT_FALSE(ActionStage().Start()) << "a stage without actions cannot start";
}

TEST(ActionStageTest, ADetachedActionRunsAlongsideTheNextAndTheStageWaitsForBoth)
{
    const auto log = std::make_shared<std::vector<std::string>>();
    auto stage = std::make_shared<ActionStage>();
    // The last argument makes the probe detached, so the stage goes on to the next action while
    // this one runs.
    stage->Add(std::make_shared<ProbeAction>("walk", 3, log, true));
    stage->Add(std::make_shared<ProbeAction>("talk", 0, log));
    stage->Start();
    stage->Update();
    // One update reaches both actions, because the detached walk does not hold back the talk
    // behind it.
    EXPECT_THAT(*log, ElementsAre("walk:start", "talk:start", "talk:finish"));
    EXPECT_EQ(stage->ActionQueue.front()->CurrentState, ActionBase::State::RunningDetached);

    stage->Update();
    EXPECT_EQ(stage->ActionQueue.size(), 1u) << "the completed talk is removed";
    EXPECT_FALSE(stage->IsFinished) << "the walk still runs";
    // The walk has had one of its three updates. Two more finish and remove it, and a third finds
    // the queue empty and ends the stage.
    EXPECT_EQ(Play(*stage), 3);
    EXPECT_EQ(log->back(), "walk:finish");
}

TEST(ActionStageTest, ARunningBlockingActionHoldsBackTheWaitingOnesButNotTheRemovalOfCompletedOnes)
{
    const auto log = std::make_shared<std::vector<std::string>>();
    const auto stage = ProbeStage(log, {{"walk", 5}, {"talk", 0}, {"bow", 0}});
    stage->Start();
    stage->Update();
    // The bow is ended from outside while it still stands behind a running walk and a waiting
    // talk.
    stage->ActionQueue[2]->ForceFinish();
    log->clear();
    stage->Update();
    // The walk blocks, so talk gets no start, yet the pass still goes on to the end of the queue
    // and takes out the completed bow.
    EXPECT_THAT(*log, ElementsAre("walk:update"));
    ASSERT_EQ(stage->ActionQueue.size(), 2u) << "the force-finished bow left, behind the walk";
    EXPECT_EQ(stage->ActionQueue[1]->CurrentState, ActionBase::State::Waiting);
}

TEST(ActionStageTest, StopFinishesRunningActionsAndForceFinishReachesAllThatHaveNotEnded)
{
    const auto log = std::make_shared<std::vector<std::string>>();
    const auto stage = ProbeStage(log, {{"walk", 5}, {"talk", 5}});
    stage->Start();
    stage->Update();
    // Stop needs no further update: the running action is finished, the queue emptied and the
    // finished flag set within the call.
    EXPECT_TRUE(stage->Stop());
    EXPECT_THAT(*log, ElementsAre("walk:start", "walk:finish")) << "a waiting action gets no call";
    EXPECT_TRUE(stage->IsFinished);
    EXPECT_TRUE(stage->ActionQueue.empty());

    log->clear();
    const auto skipped = ProbeStage(log, {{"done", 0}, {"walk", 5}, {"talk", 5}});
    skipped->Start();
    // Three updates start done, remove it and start walk, so the stage holds one running and one
    // waiting action.
    skipped->Update();
    skipped->Update();
    skipped->Update();
    // A completed action is placed in front to show that it is removed without a second ending.
    skipped->ActionQueue.insert(skipped->ActionQueue.begin(), std::make_shared<ProbeAction>("old", 0, log));
    skipped->ActionQueue.front()->CurrentState = ActionBase::State::Completed;
    log->clear();
    skipped->ForceFinish();
    // The running walk gets the normal finish, while talk, which never started, gets the forced
    // one. After Stop, a waiting action gets neither.
    EXPECT_THAT(*log, ElementsAre("walk:finish", "talk:force")) << "the completed one is not ended twice";
    EXPECT_TRUE(skipped->ActionQueue.empty());
    EXPECT_TRUE(skipped->IsRunning) << "the flags stay as they were";
    EXPECT_FALSE(skipped->IsFinished);
}

TEST(ActionStageTest, ConditionsGiveTheStageItsWeightUpToTheFirstThatFails)
{
    struct Case {
        int baseWeight;
        std::vector<bool> holds;
        bool eligible;
        int weight;
        // The base weight left on the stage afterwards, which differs from the given one when that
        // was above the limit.
        int storedBase;
        int updated;
    };
    // A base of 15 is cut to 10, and the cut value is stored. With 3 and a failing first condition
    // the weight becomes 0 and the second condition is not tested. A base of 0 or less is refused
    // before any condition is tested and leaves the old weight alone.
    const Case cases[] = {
        {15, {}, true, 10, 10, 0},   {3, {true, true}, true, 3, 3, 2}, {3, {false, true}, false, 0, 3, 1},
        {0, {true}, false, 7, 0, 0}, {-2, {}, false, 7, -2, 0},
    };
    for (const Case& c : cases) {
        ActionStage stage;
        stage.BaseWeight = c.baseWeight;
        // A starting value that no case computes, so a 7 afterwards means the weight was not
        // touched.
        stage.Weight = 7;
        // The stage sees its conditions through their base type, so the typed pointers are kept
        // here to read the counts.
        std::vector<std::shared_ptr<Told>> conditions;
        for (const bool holds : c.holds) {
            conditions.push_back(std::make_shared<Told>(holds));
            stage.Conditions.push_back(conditions.back());
        }
        EXPECT_EQ(stage.UpdateConditions(), c.eligible) << c.baseWeight;
        EXPECT_EQ(stage.Weight, c.weight) << c.baseWeight;
        EXPECT_EQ(stage.BaseWeight, c.storedBase) << c.baseWeight;
        int updated = 0;
        for (const auto& condition : conditions)
            updated += condition->updates;
        EXPECT_EQ(updated, c.updated) << c.baseWeight;
    }
}

TEST(ActionStageTest, ADuplicateSharesTheActionsWhichItResets)
{
    const auto log = std::make_shared<std::vector<std::string>>();
    const auto source = ProbeStage(log, {{"nap", 5}});
    source->Name = "Nap";
    source->BaseWeight = source->Weight = 4;
    source->Conditions.push_back(std::make_shared<Told>(true));
    source->Start();
    // The nap is now running, which lets the next check see the reset.
    source->Update();

    // Copying resets the actions, and since both stages hold the same objects, the source's
    // running nap goes back to waiting as well. Do not copy a stage whose progress matters.
    const auto copy = source->Duplicate();
    EXPECT_EQ(source->ActionQueue.front()->CurrentState, ActionBase::State::Waiting);
    EXPECT_EQ(copy->ActionQueue.front(), source->ActionQueue.front());
    // The lists are separate, so adding or removing an action in one stage leaves the other's
    // queue alone.
    EXPECT_NE(&copy->ActionQueue, &source->ActionQueue);
    EXPECT_EQ(copy->Name, "Nap");
    // The running flag is copied as it stands, although the action has been reset. Conditions and
    // weight are left out of this kind of copy.
    EXPECT_TRUE(copy->IsRunning);
    EXPECT_TRUE(copy->Conditions.empty());
    EXPECT_EQ(copy->Weight, 0);

    const auto withConditions = source->DuplicateWithConditions();
    // The condition objects are shared too, so a state changed through one stage shows in the
    // other.
    EXPECT_EQ(withConditions->Conditions, source->Conditions);
    EXPECT_EQ(withConditions->BaseWeight, 4);
    EXPECT_EQ(withConditions->Weight, 4);
    EXPECT_EQ(withConditions->ActionQueue.front()->Stage(), source) << "the actions keep their stage";
}
