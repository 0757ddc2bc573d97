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
        Scenes::Load("One");
    }

    static Ref<Probe> Named(std::string_view name) { return SceneObject::FindInScenes(name)->GetComponent<Probe>(); }
};

TEST_F(ScenesTest, ASingleLoadReplacesAllButWhatIsKept)
{
    EXPECT_EQ(Notes(), "a.create a.enable b.create b.enable a.start b.start");
    EXPECT_EQ(Named("a")->other, Named("b"));
    Scenes::KeepAcrossScenes(Named("b")->Owner());
    Scenes::Load("Two");
    EXPECT_EQ(Notes(), "a.disable a.destroy c.create c.enable c.start");
    EXPECT_FALSE(Scenes::IsLoaded("One"));

    EXPECT_THROW(Scenes::Load("Nowhere"), Error);
    EXPECT_EQ(Scenes::ActiveScene(), "Two");
    EXPECT_EQ(SceneObject::Roots().size(), 2u);
}

TEST_F(ScenesTest, NewObjectsGoWithTheActiveScene)
{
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
    load->allowActivation = false;
    load->completed.Add([] { Probe::Note("done"); });
    EXPECT_EQ(NotesOfFrames(10), "");
    EXPECT_EQ(load->progress, 0.9f);

    load->allowActivation = true;
    EXPECT_EQ(NotesOfFrames(), "c.create c.enable c.start done");
    EXPECT_TRUE(load->IsDone());
}

TEST_F(ScenesTest, AnObjectCanReloadItsOwnSceneAndItsPendingWorkGoesWithIt)
{
    const auto a = Named("a");
    a->CallLater(0.5f, [a] { a->Hit("called"); });
    a->StartRoutine(a->HitLater(30));
    a->on["update"] = [a] {
        Scenes::Load("One");
        a->Hit("survived");
    };
    EXPECT_THAT(NotesOfFrames(), testing::EndsWith("b.start a.survived"));
    EXPECT_NE(Named("a"), a);
    EXPECT_EQ(NotesOfFrames(60), "");
}

} // namespace
} // namespace engine
