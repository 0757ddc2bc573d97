/*
 * Loads, replaces and unloads small scenes made of probes, both at once and spread over frames.
 * The fixture registers three scene assets and loads "One" before each test, so its hooks are
 * already in the log when a test body begins. An ordinary load runs the create, enable and start
 * hooks before it returns. An asynchronous one advances with the frames and reports through the
 * object it returns.
 */
#include "engine/scene/Scenes.h"

#include "support/ProbeTest.h"

namespace engine {
namespace {

class ScenesTest : public ProbeTest {
protected:
    ScenesTest()
    {
        AddAsset("test/One.scene", R"({"children": {"a": {"Probe": {"other": "b"}}, "b": {"Probe": {}}}})");
        AddAsset("test/Two.scene", R"({"children": {"c": {"Probe": {}}}})");
        AddAsset("test/Three.scene", R"({"children": {"x": {"Probe": {"verbose": true, "other": "../z"}},
          "y": {"Probe": {"verbose": true}}, "z": {"Probe": {"verbose": true}}}})");
        Scenes::Load("One");
    }

    // Expects an active object of that name that has a probe. After a reload it finds the new
    // object, not the one that an older reference points to.
    static Ref<Probe> Named(std::string_view name) { return SceneObject::FindInScenes(name)->GetComponent<Probe>(); }
};

TEST_F(ScenesTest, ASingleLoadReplacesAllButWhatIsKept)
{
    EXPECT_EQ(Notes(), "a.create a.enable b.create b.enable a.start b.start");
    // The reference names an object that is created later than a itself, so it has to be resolved
    // after both exist.
    EXPECT_EQ(Named("a")->other, Named("b"));
    Scenes::KeepAcrossScenes(Named("b")->Owner());
    Scenes::Load("Two");
    EXPECT_EQ(Notes(), "a.disable a.destroy c.create c.enable c.start");
    EXPECT_FALSE(Scenes::IsLoaded("One"));

    // A failed load leaves everything as it was: "Two" stays active, and the roots are still the
    // kept b and what "Two" brought.
    EXPECT_THROW(Scenes::Load("Nowhere"), Error);
    EXPECT_EQ(Scenes::ActiveScene(), "Two");
    EXPECT_EQ(SceneObject::Roots().size(), 2u);
}

TEST_F(ScenesTest, NewObjectsGoWithTheActiveScene)
{
    // An additive load does not change the active scene, so the next object still belongs to "One"
    // and outlives the unloading of "Two".
    Scenes::Load("Two", SceneMode::Additive);
    const auto inOne = SceneObject::Create();
    Scenes::SetActiveScene("Two");
    const auto inTwo = SceneObject::Create();
    Scenes::Unload("Two");
    EXPECT_TRUE(inOne);
    EXPECT_FALSE(inTwo);
    EXPECT_EQ(Scenes::ActiveScene(), "One");
}

TEST_F(ScenesTest, AnAsynchronousLoadIsHeldBackAndReportsDoneAfterTheStartHooks)
{
    const auto load = Scenes::LoadAsync("Two", SceneMode::Additive);
    // Loading goes on up to 0.9 and waits there without creating anything. Once activation is
    // allowed, one frame does the rest.
    load->allowActivation = false;
    load->completed.Add([] { Probe::Note("done"); });
    EXPECT_EQ(NotesOfFrames(10), "");
    EXPECT_EQ(load->progress, 0.9f);

    load->allowActivation = true;
    EXPECT_EQ(NotesOfFrames(), "c.create c.enable c.start done");
    EXPECT_TRUE(load->IsDone());
}

TEST_F(ScenesTest, AnAsynchronousLoadSpreadsOverFramesAndItsSceneRunsOnlyOnceAllHaveStarted)
{
    const auto load = Scenes::LoadAsync("Three", SceneMode::Additive);
    load->completed.Add([] { Probe::Note("done"); });
    // With no time budget each frame takes a single step: two of loading, which bring the progress
    // to 0.45 and 0.9, then creation together with the first start.
    EXPECT_EQ(NotesOfFrames(), "");
    EXPECT_EQ(load->progress, 0.45f);
    EXPECT_EQ(NotesOfFrames(), "");
    EXPECT_EQ(load->progress, 0.9f);

    // All are made before the first starts, and each of the three top objects starts in a frame of its own.
    EXPECT_EQ(NotesOfFrames(), "x.create x.enable y.create y.enable z.create z.enable x.start");
    EXPECT_EQ(Named("x")->other, Named("z"));
    // The probes are verbose, so the exact strings also show that x and y do not update while z
    // has yet to start.
    EXPECT_FALSE(Scenes::IsLoaded("Three"));
    EXPECT_EQ(NotesOfFrames(), "y.start");
    // The load ends in the frame's first phase, so its updates begin in the same frame.
    const std::string last = NotesOfFrames();
    EXPECT_THAT(last, testing::StartsWith("z.start done "));
    EXPECT_THAT(last, testing::HasSubstr("x.update y.update z.update x.late y.late z.late"));
    EXPECT_TRUE(Scenes::IsLoaded("Three"));
}

TEST_F(ScenesTest, WithTimeLeftInItsFrameALoadGoesOnWithItsNextSteps)
{
    Scenes::SetSpreadBudget(60);
    const auto load = Scenes::LoadAsync("Three", SceneMode::Additive);
    load->completed.Add([] { Probe::Note("done"); });
    EXPECT_THAT(NotesOfFrames(), testing::StartsWith("x.create x.enable y.create y.enable z.create z.enable x.start "
                                                     "y.start z.start done"));
    // The budget is shared by all loads, and the tests that count one step a frame rely on it
    // being 0.
    Scenes::SetSpreadBudget(0);
}

TEST_F(ScenesTest, ASceneThatIsReplacedWhileItStartsEndsItsLoad)
{
    const auto load = Scenes::LoadAsync("Three", SceneMode::Additive);
    // After three frames x has started, but y and z have not. The single load must drop the
    // half-started scene and still let its load object finish.
    NotesOfFrames(3);
    Scenes::Load("Two");
    EXPECT_THAT(Notes(), testing::EndsWith("c.create c.enable c.start"));
    Named("c")->verbose = true;
    EXPECT_THAT(NotesOfFrames(3), testing::HasSubstr("c.update c.late"));
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(SceneObject::Roots().size(), 1u);
}

TEST_F(ScenesTest, AnObjectCanReloadItsOwnSceneAndItsPendingWorkGoesWithIt)
{
    const auto a = Named("a");
    a->CallLater(0.5f, [a] { a->Hit("called"); });
    a->StartRoutine(a->HitLater(30));
    // Loading destroys the very component whose hook is running. The hook goes on through its
    // tombstone, so "a.survived" comes after the new scene's start hooks.
    a->on["update"] = [a] {
        Scenes::Load("One");
        a->Hit("survived");
    };
    EXPECT_THAT(NotesOfFrames(), testing::EndsWith("b.start a.survived"));
    EXPECT_NE(Named("a"), a);
    // Sixty frames would cover both the call due after 0.5 s and the routine waiting 30 frames, so
    // silence shows that they went with the old object.
    EXPECT_EQ(NotesOfFrames(60), "");
}

} // namespace
} // namespace engine
