/*
 * Plays clips on a small object and checks what they write, which events they send and when they
 * hand over. The fixture builds the object with a probe component, a player that starts with Idle,
 * and a child named Art. Clips reach the probe's fields and its Note method by name, and reach the
 * child through the "Art:" prefix. Tests step frames of 1/60 s, so 30 frames are half a second of
 * clip time at speed 1.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Receives what clips write to the player's own object: "alpha" ends up in color.a, "picture" in
// the asset field, and Note collects event marks in order.
struct ClipProbe : Component {
    static void Describe(TypeBuilder<ClipProbe>& type)
    {
        ENGINE_FIELDS(type, color, picture);
        ENGINE_METHODS(type, Note);
    }
    void Note(const std::string& mark) { log += mark; }

    Color color;
    Asset<TextAsset> picture;
    std::string log;
};
ENGINE_TYPE(ClipProbe, Component);

struct ClipPlayerTest : EngineTest {
    ClipPlayerTest()
    {
        AddAsset("probe/a.txt", "a");
        AddAsset("probe/b.txt", "b");
        // "position+" adds to the place the object already has, while plain names set the value.
        // Hop also names a child that does not exist, which must not stop it from playing.
        AddAsset("probe/chip.clips", R"({
            "Idle": {"loop": true, "Art:scale": ["Linear", 1, 3], "events": [[0, "Note", "<"], [1, "Note", ">"]]},
            "Hop": {"Art:position+": ["Linear", [0, [0, 0]], [0.5, [2, 4]]], "Missing:scale": 1},
            "Swap": {"length": 1, "picture": ["./a", "./b"], "alpha": ["Linear", 1, 0], "Art:active": [[0, true], [0.9, false]]},
            "Chain": {"length": 1, "events": [[0.1, "Play", "Hop"]]},
            "Big": {"length": 1, "Art:scale": 6}})");
        const auto chip = Build(
            R"({"ClipProbe": {}, "ClipPlayer": {"clips": "probe/chip", "play": "Idle"}, "children": {"Art": {"position": [1, 1, 1]}}})");
        player = chip->GetComponent<ClipPlayer>();
        probe = chip->GetComponent<ClipProbe>();
        art = chip->Find("Art");
    }

    Ref<ClipPlayer> player;
    Ref<ClipProbe> probe;
    Ref<SceneObject> art;
};

} // namespace

TEST_F(ClipPlayerTest, LoopsAndSendsEveryEventEvenInLargeSteps)
{
    RunFrames(90);
    EXPECT_NEAR(art->LocalScale().x, 2, 1e-3);
    // A single step goes from 1.5 s to 3.5 s and crosses two loop ends, so it has to add "><><" to
    // the "<><" sent before.
    player->Advance(2);
    EXPECT_EQ(probe->log, "<><><><");
}

TEST_F(ClipPlayerTest, PlayGivesTheLengthAndLeavesNothingHalfWay)
{
    RunFrames(20);
    EXPECT_EQ(player->Play("Unknown"), 0);
    EXPECT_EQ(player->PlayingClip(), "Idle");
    EXPECT_EQ(player->Play("Hop"), 0.5f);
    // Hop does not touch the scale, so Play itself must undo the value of about 1.67 that Idle had
    // reached.
    EXPECT_EQ(art->LocalScale(), Vec3(1));
    RunFrames(29);
    EXPECT_TRUE(player->IsPlaying("Hop"));
    RunFrames(1);
    EXPECT_FALSE(player->IsPlaying());
    // The offset (2, 4) is added to the start (1, 1, 1); z stays, as the keys have two components.
    EXPECT_EQ(art->LocalPosition(), Vec3(3, 5, 1));
}

TEST_F(ClipPlayerTest, QueuedClipsFollowInOrder)
{
    for (const char* name : {"Idle", "Hop", "Idle"})
        player->Queue(name);
    // Hop is due after one second, so the queued Idle at the head must not add a second pass. Idle
    // loops, yet it gives way to the queue when a pass ends.
    RunFrames(60);
    EXPECT_EQ(player->PlayingClip(), "Hop");
    RunFrames(30);
    EXPECT_EQ(player->PlayingClip(), "Idle");
    player->Queue("Big");
    // Play drops what is queued. Chain starts Hop at 0.1 s, and when Hop ends nothing is playing,
    // although Big was waiting.
    player->Play("Chain");
    RunFrames(7);
    EXPECT_EQ(player->PlayingClip(), "Hop");
    RunFrames(30);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, SwapsAssetsAndSwitchesObjects)
{
    player->SetSpeed("Swap", 2);
    player->Play("Swap");
    EXPECT_EQ(probe->picture->text, "a");
    // At speed 2 these 15 frames reach 0.5 s of the clip: the second picture is shown and alpha is
    // half way from 1 to 0.
    RunFrames(15);
    EXPECT_EQ(probe->picture->text, "b");
    EXPECT_NEAR(probe->color.a, 0.5, 1e-4);
    RunFrames(15);
    EXPECT_FALSE(art->IsActive());
    EXPECT_EQ(Assets::Load<Clip>("probe/chip#Swap")->Name(), "Swap");
}

TEST_F(ClipPlayerTest, CrossFadesFromThePresentPose)
{
    RunFrames(30);
    player->CrossFade("Big", 0.2f);
    // Idle has brought the scale to 2. Half of the 0.2 s fade towards 6 gives 4.
    RunFrames(6);
    EXPECT_NEAR(art->LocalScale().x, 4, 1e-3);
}

TEST_F(ClipPlayerTest, SurvivesDeactivationAndTheLossOfItsTargets)
{
    player->Play("Hop");
    player->Owner()->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    RunFrames(1);
    player->Owner()->SetActive(true);
    DestroyImmediately(art);
    RunFrames(60);
    // Reactivation starts Idle afresh, and its events go on although the child it scales is gone.
    EXPECT_EQ(probe->log, "<><");
    DestroyImmediately(player->Owner());
    RunFrames(1);
}

TEST_F(ClipPlayerTest, ReportsFaultyClips)
{
    // The second key has a time but no value. The message names both clip and property.
    Build(R"({"ClipPlayer": {"clips": {"A": {"scale": [[0, 1], [1]]}}}})");
    ExpectError("A.scale: a key must be");
    Build(R"({"ClipPlayer": {"clips": {"A": {"scael": 1}}, "play": "A"}})");
    ExpectError("no property \"scael\"");
}
