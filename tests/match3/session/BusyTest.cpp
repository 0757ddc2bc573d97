/*
 * Checks that the session's busy counters are given back when their holder is destroyed, and that
 * nothing from an old board reaches the one loaded after it.
 */
#include "match3/session/Busy.h"

#include "match3/level/LevelLoadController.h"
#include "support/BoardTest.h"

using namespace Match3Engine;

namespace {

struct Worker : Component {
    Routine Work()
    {
        // Lives in the routine's frame. The wait outlasts every test, so only destroying the
        // worker can release these two counts.
        const BusyHold hold{Busy::animate, Busy::processing};
        co_await engine::Seconds(100);
    }

    BusyFlag matching{this, Busy::matching};
};

struct BusyTest : BoardTest {
    BusyTest() { Start("rgb gbr rbr"); }

    static Ref<Worker> StartWorker()
    {
        const Ref<Worker> worker = Make<Worker>();
        worker->StartRoutine(worker->Work());
        worker->matching = true;
        return worker;
    }
};

TEST_F(BusyTest, CountsComeBackWhenTheirHolderDiesMidWait)
{
    const Ref<Worker> worker = StartWorker();
    EXPECT_EQ(Session().animate + Session().processing + Session().matching, 3);
    engine::Destroy(worker->Owner());
    RunFrames(2);
    EXPECT_EQ(gametool::RaisedCounters(), "");
}

TEST_F(BusyTest, WhatTheOldBoardHeldOrScheduledLeavesTheNewOneAlone)
{
    const Ref<Worker> old = StartWorker();
    bool called = false;
    InvokeOnBoard([&] { called = true; }, 1);

    LevelLoadController::LoadLevel(LevelLoadController::currFieldData);
    Rest();
    StartWorker();
    engine::Destroy(old->Owner());
    RunSeconds(2);
    // The new worker's count alone: the old one, destroyed after the load, must neither add to it
    // nor take from it.
    EXPECT_EQ(Session().animate, 1);
    EXPECT_EQ(Session().matching, 1);
    EXPECT_EQ(Session().gravity, 0);
    EXPECT_FALSE(called);
}

} // namespace
