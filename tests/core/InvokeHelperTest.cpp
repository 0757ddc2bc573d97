/*
 * Checks when delayed callbacks run: after the call that asked for them, across a change of scene,
 * and in scaled time. A shared trace string records the order.
 */
#include "core/InvokeHelper.h"

#include "core/EventHelper.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace {

using InvokeHelperTest = EngineTest;

// With zero frames the routine never waits and finishes as soon as it is started.
engine::Routine AppendAfter(std::string* trace, int frames)
{
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame();
    *trace += "routine ";
}

TEST_F(InvokeHelperTest, NoCallbackRunsInsideInvoke)
{
    int calls = 0;
    std::string trace;
    InvokeHelper::Invoke([&] { ++calls; }, 0);
    InvokeHelper::Invoke([&] { ++calls; }, engine::Until([] { return true; }));
    InvokeHelper::Invoke([&] { ++calls; }, AppendAfter(&trace, 0));
    InvokeHelper::Invoke([&](int amount) { calls += amount; }, 10, engine::EndOfFrame());
    InvokeHelper::Invoke(nullptr, 0);
    EXPECT_EQ(calls, 0);
    RunFrames(2);
    // Three callbacks add 1 each and the one with an argument adds 10, while the empty callback is
    // passed over.
    EXPECT_EQ(calls, 13);
}

TEST_F(InvokeHelperTest, CallsOutliveTheSceneAndFollowTheTimeScale)
{
    AddAsset("Empty.scene", "{}");
    // At double speed a delay of 1 runs out after half a real second: 0.45 is too early, 0.1 more
    // is enough.
    engine::Time::SetScale(2);
    std::string trace;
    const engine::Ref<engine::SceneObject> gone = engine::SceneObject::Create("Gone");
    InvokeHelper::Invoke([&] { trace += "late"; }, 1);
    // The captured reference tests false once the scene has taken its object, yet the name can
    // still be read through it.
    InvokeHelper::Invoke([&, gone] { trace += gone ? "kept " : "then "; }, AppendAfter(&trace, 5));
    engine::Scenes::Load("Empty");
    InvokeHelper::Invoke(nullptr, 1);
    EXPECT_EQ(engine::SceneObject::FindAll<InvokeHelper>().size(), 1);
    RunSeconds(0.45);
    EXPECT_EQ(trace, "routine then ");
    EXPECT_EQ(gone->Name(), "Gone");
    RunSeconds(0.1);
    EXPECT_EQ(trace, "routine then late");
}

TEST_F(InvokeHelperTest, TheAccessorMakesTheHost)
{
    std::string trace;
    InvokeHelper::Instance()->StartRoutine(AppendAfter(&trace, 0));
    EXPECT_EQ(trace, "routine ");
}

TEST(EventHelper, ACallbackMayClearItself)
{
    std::string heard;
    // The 40 letters are owned by the callback, so clearing it would destroy them in mid-call
    // unless SafeCall kept the callable alive. The second call finds it empty and does nothing.
    std::function<void(int)> callback = [&, word = std::string(40, 'a')](int count) {
        callback = nullptr;
        heard = word.substr(0, count);
    };
    EventHelper::SafeCall(callback, 2);
    EventHelper::SafeCall(callback, 3);
    EXPECT_EQ(heard, "aa");
}

} // namespace
