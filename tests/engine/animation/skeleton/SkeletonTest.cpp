/*
 * Plays animations on a two-bone rig and checks bone positions, raised events, drawing and error
 * reports. The fixture parses the rig, gives it to the skeleton and records events and completions
 * in one list, so their order can be compared. Tests start or queue animations on tracks, step
 * frames of 1/60 s, and mostly judge the pose by where the hand is. Later tests parse rigs of
 * their own to cover extending and faulty data.
 */
#include "engine/animation/skeleton/Skeleton.h"

#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// In the setup pose the hand is at (3, 0), its offset of 2 added to the arm at 1. The general mix
// of 0 makes animations switch at once, save for rest, which fades in over 0.5 s. The "{skin}"
// entry yields one animation per skin, such as lift_red.
constexpr std::string_view Rig = R"({
    "sprites": "effects/sprites/",
    "mix": 0,
    "bones": {
        "arm": {"at": [1, 0], "sprite": "dot"},
        "hand": {"parent": "arm", "at": [2, 0]}
    },
    "skins": {"red": {"arm": "#ff0000"}, "blue": {"arm": ["glow", "#0000ff"]}},
    "animations": {
        "wave": {"length": 0.5, "arm.rotation": ["Linear", 0, 90], "events": [[0, "begin"], [0.25, "half"]]},
        "lift": {"arm.y": [[0, 0], [1, 4, "Linear"]]},
        "quickLift": {"extends": "lift", "length": 0.5, "hand.x": 1},
        "rest": {"mix": 0.5},
        "vanish": {"root.alpha": 0},
        "instant": {"length": 0},
        "lift_{skin}": "lift"
    }})";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest()
    {
        skeleton->SetData(SkeletonData::Parse(Rig));
        // The suffix tells a completed animation apart from an event in the shared list.
        skeleton->completed.Add([this](const std::string& name) { heard.push_back(name + " done"); });
        skeleton->eventRaised.Add([this](const std::string& name) { heard.push_back(name); });
    }

    void ExpectHandAt(Vec2 expected) const
    {
        const Vec3 hand = skeleton->BonePosition("hand");
        EXPECT_LT(glm::distance(Vec2(hand), expected), 0.001f) << hand.x << ", " << hand.y;
    }

    // Draws into a fresh list, so a test sees the commands of this one call and nothing from
    // earlier frames.
    DrawList Drawn() const
    {
        DrawList list({100, 100});
        skeleton->Draw(list);
        return list;
    }

    Ref<Skeleton> skeleton = Make<Skeleton>();
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, CompletesOnTimeAndHoldsTheLastPose)
{
    EXPECT_EQ(skeleton->Play("wave"), 0.5f);
    RunFrames(29);
    EXPECT_THAT(heard, ElementsAre("begin", "half"));
    RunFrames(1);
    EXPECT_FALSE(skeleton->IsPlaying());
    RunFrames(60);
    EXPECT_THAT(heard, ElementsAre("begin", "half", "wave done"));
    EXPECT_EQ(skeleton->Current(), "wave");
    // The arm has turned by 90 degrees, so the hand's offset (2, 0) becomes (0, 2) on top of the
    // arm at (1, 0).
    ExpectHandAt({1, 2});
}

TEST_F(SkeletonTest, ALoopReportsEveryPassEvenWithinOneFrame)
{
    // One frame now lasts 1.1 s: two full passes of wave and the start of a third. The looped
    // animation of length 0 on track 1 must complete once in the frame and not repeat without end.
    skeleton->timeScale = 66;
    skeleton->Play("wave", true);
    skeleton->Play("instant", true, 1);
    RunFrames(1);
    EXPECT_THAT(heard,
                ElementsAre("begin", "half", "wave done", "begin", "half", "wave done", "begin", "instant done"));
}

TEST_F(SkeletonTest, QueuedAnimationsWaitForAPassOrTheirDelay)
{
    skeleton->Queue("wave", true, 0.25f);
    skeleton->Queue("lift");
    skeleton->Queue("rest", true, 0.25f);
    // A delay of 0.25 s is 15 frames. Without a delay, lift waits for the looping wave to finish
    // its pass of 30 frames. The delay of rest then cuts lift short, so lift never completes.
    for (const auto& [frames, expected] :
         {std::pair{14, ""}, {1, "wave"}, {29, "wave"}, {1, "lift"}, {14, "lift"}, {1, "rest"}}) {
        RunFrames(frames);
        EXPECT_EQ(skeleton->Current(), expected);
    }
    EXPECT_THAT(heard, testing::Contains("wave done").Times(1));
    EXPECT_THAT(heard, testing::Not(testing::Contains("lift done")));
}

TEST_F(SkeletonTest, MixesFromThePreviousAnimationAndLayersTracks)
{
    skeleton->Play("lift");
    RunFrames(60);
    skeleton->Play("rest");
    RunFrames(15);
    // Lift ended with the arm at y = 4. After 15 of the 30 mixing frames, half of that is left.
    ExpectHandAt({3, 2});
    skeleton->Play("wave", false, 1);
    skeleton->Play("quickLift");
    RunFrames(60);
    // Track 1 keeps the arm turned by 90 degrees while track 0 lifts it to y = 4. The animated
    // hand.x of 1 replaces the setup value 2, so the hand is at 4 + 1.
    ExpectHandAt({1, 5});
}

TEST_F(SkeletonTest, ClearingFreezesThePoseUntilItIsSetUpAgain)
{
    skeleton->Play("lift");
    RunFrames(30);
    skeleton->ClearTracks();
    RunFrames(60);
    // Clearing a track is not a completion, so no "lift done" is heard.
    EXPECT_THAT(heard, testing::IsEmpty());
    ExpectHandAt({3, 2});
    skeleton->SetToSetupPose();
    ExpectHandAt({3, 0});
}

TEST_F(SkeletonTest, AHandlerMayReplaceTheData)
{
    // The data is taken away while events are being raised. One frame covers 1 s, more than the
    // whole of wave, and its remaining event and completion must still arrive.
    skeleton->eventRaised.Add([this](const std::string&) { skeleton->SetData(nullptr); });
    skeleton->timeScale = 60;
    skeleton->Play("wave");
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("begin", "half", "wave done"));
}

TEST_F(SkeletonTest, SkinsAndAlphaDecideWhatIsDrawn)
{
    // Reads the blue of the first corner drawn, which is 0 for the red skin and 255 for the blue
    // one.
    const auto blueness = [this] { return Drawn().Commands().at(0).points.at(0).color.b; };
    EXPECT_EQ(blueness(), 0);
    skeleton->SetSkin("blue");
    EXPECT_EQ(blueness(), 255);
    // Playing the animation made for a skin also puts that skin on, replacing blue.
    skeleton->Play("lift_red");
    EXPECT_EQ(blueness(), 0);
    skeleton->Play("vanish");
    // With an alpha of 0 at the root nothing is sent to the list, not even invisible shapes.
    EXPECT_EQ(Drawn().DrawCalls(), 0);
}

TEST_F(SkeletonTest, AFollowerTracksItsBoneInCanvasPixels)
{
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    skeleton->Owner()->SetParent(canvas, Keep::Local);
    const Ref<SceneObject> follower = SceneObject::Create("Follower", skeleton->Owner());
    follower->AddComponent<BoneFollower>()->bone = "hand";
    skeleton->Play("lift");
    RunFrames(30);
    // Half way through lift the hand is at (3, 2), and one skeleton unit is 100 canvas pixels.
    EXPECT_LT(glm::distance(follower->LocalPosition(), Vec3(300, 200, 0)), 0.1f);
}

TEST_F(SkeletonTest, UnknownNamesAreErrorsThatChangeNothing)
{
    skeleton->Play("lift");
    skeleton->Play("fly");
    skeleton->SetSkin("green");
    skeleton->BonePosition("foot");
    // One error for each of the unknown animation, skin and bone; lift goes on playing.
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(skeleton->Current(), "lift");
}

TEST_F(SkeletonTest, AFileExtendsAnother)
{
    AddAsset("test/rig.skeleton", std::string(Rig));
    skeleton->SetData(SkeletonData::Parse(R"({"extends": "test/rig", "bones": {"hand": {"at": [5, 0]}}})"));
    skeleton->Play("lift");
    RunFrames(60);
    // Only "at" is overridden, and the hand keeps its parent from the extended file: 1 + 5 across
    // and 4 up. As a bone without a parent it would not follow the arm.
    ExpectHandAt({6, 4});
}

TEST_F(SkeletonTest, MistakesInAFileAreNamed)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": {"a": {"parent": "b"}}})", "a: unknown bone 'b'"},
        {R"({"bones": {"a": {"pos": 1}}})", "unknown key 'pos'"},
        {R"({"bones": {"a": {"sprite": "nowhere"}}})", "missing sprite 'nowhere'"},
        {R"({"animations": {"go": {"root.spin": 1}}})", "go: root.spin: unknown property"},
        {R"({"animations": {"a": "b", "b": "a"}})", "cannot extend"},
    };
    // Parse reports mistakes by throwing, unlike the calls with unknown names above, and each
    // message has to point to the faulty entry.
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { SkeletonData::Parse(mistake.first); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(mistake.second)));
}

} // namespace
} // namespace engine
