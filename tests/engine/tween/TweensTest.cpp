/*
 * Plays tweens and sequences for counted numbers of frames, 60 to the second, and checks values,
 * callbacks and handles. Most tests slide one shared box along x with a linear ease, so its
 * position after a number of frames can be worked out exactly. Callbacks append single letters to
 * a log that shows their order. Later tests cover the shortcuts for particular properties, tweens
 * described in JSON and those for the user interface.
 */
#include "engine/tween/VisualTweens.h"

#include "engine/scene/Time.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Fade and Tint work on this component through its color.
struct Lamp : Component {
    Color color;
};

// The flag must outlive the routine, which writes to it after the tween is over.
Routine AwaitThenSet(Tween tween, bool* flag)
{
    co_await tween;
    *flag = true;
}

struct TweensTest : EngineTest {
    float X() const { return box->LocalPosition().x; }
    Tween Slide(float x, float seconds) const { return Tweens::MoveX(box, x, seconds).SetEase(Ease::Linear); }
    Tween::Callback Note(char mark)
    {
        return [this, mark] { log += mark; };
    }

    Ref<SceneObject> box = SceneObject::Create();
    std::string log;
};

} // namespace

TEST_F(TweensTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactFrame)
{
    const Tween tween = Slide(4, 0.5f).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    bool resumed = false;
    Make<Lamp>()->StartRoutine(AwaitThenSet(tween, &resumed));
    RunFrames(10);
    // Moved during the delay of 30 frames, so the tween has to start from 2. After 45 frames it is
    // halfway: (2 + 4) / 2 = 3.
    box->SetLocalPosition({2, 7, 0});
    RunFrames(35);
    EXPECT_NEAR(X(), 3, 1e-4);
    RunFrames(14);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FALSE(resumed);
    RunFrames(1);
    EXPECT_EQ(box->LocalPosition(), Vec3(4, 7, 0));
    EXPECT_EQ(log, "sc");
    EXPECT_FALSE(tween);
    // Routines have their turn before tweens within a frame, so the waiting one notices the end a
    // frame later.
    RunFrames(1);
    EXPECT_TRUE(resumed);
}

TEST_F(TweensTest, LoopsInEachWay)
{
    for (const auto& [type, during, end] :
         {std::tuple{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}}) {
        box->SetLocalPosition(Vec3(0));
        Slide(4, 1).SetLoops(2, type);
        // After 75 of 120 frames the second loop is a quarter done: Restart is at 1, Yoyo on its
        // way back at 3, and Incremental at 4 + 1 = 5.
        RunFrames(75);
        EXPECT_NEAR(X(), during, 1e-4);
        RunFrames(45);
        EXPECT_EQ(X(), end);
    }
}

TEST_F(TweensTest, IsSteeredByItsHandle)
{
    const Tween tween = Slide(4, 1).SetAutoKill(false).OnComplete(Note('c')).SetId("slide");
    RunFrames(30);
    tween.Pause();
    RunFrames(30);
    EXPECT_NEAR(X(), 2, 1e-4);
    // Jumps to the end without the callback; the single "c" in the log comes from the Complete()
    // further down.
    tween.Complete(false);
    EXPECT_EQ(X(), 4);
    tween.PlayBackwards();
    RunFrames(61);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    Tweens::WithId("slide").at(0).Complete();
    // Rewinding also halts the tween, which is why the box is still at 0 five frames later.
    tween.Rewind();
    RunFrames(5);
    EXPECT_EQ(X(), 0);
    Tweens::Kill(box);
    // The tween was killed with its target's others, so its handle no longer restarts anything.
    tween.Restart();
    RunFrames(90);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(log, "c");
}

TEST_F(TweensTest, SequenceKnowsItsLengthAndKeepsOrderWithinOneStep)
{
    const Sequence sequence = Tweens::NewSequence(box)
                                  .Append(Slide(1, 0))
                                  .AppendCallback(Note('a'))
                                  .Append(Slide(2, 1).SetRelative().OnComplete(Note('c')))
                                  .Join(Tweens::Scale(box, 3, 1).SetDelay(0.5f))
                                  .AppendInterval(0.5f)
                                  .Append(Slide(2, 1).SetRelative())
                                  .InsertCallback(0, Note('b'));
    sequence.OnComplete(Note('d'));
    // The joined tween counts with its delay, so that part lasts 1.5 s, followed by the interval
    // of 0.5 s and the last slide of 1 s.
    EXPECT_EQ(sequence.Duration(), 3);
    sequence.Complete();
    EXPECT_EQ(X(), 5);
    // Everything falls into one step here, and within a step the parts run in the order they were
    // added. So b comes after c, although it was inserted at time 0.
    EXPECT_EQ(log, "acbd");

    // An empty sequence completes too.
    Tweens::NewSequence(box).OnComplete(Note('e'));
    // A sequence that is over leaves the tween to play by itself.
    sequence.Join(Slide(0, 0.1f));
    RunFrames(6);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(log, "acbde");
}

TEST_F(TweensTest, LoopingSequenceRepeatsItsPauseAndCallbacks)
{
    Tweens::NewSequence(box)
        .Append(Slide(4, 0.5f))
        .AppendCallback(Note('x'))
        .Append(Slide(2, 0.5f))
        .PrependInterval(0.5f)
        .SetLoops(Tween::Forever);
    // A round is 90 frames: pause, slide to 4, callback, slide to 2. Frame 100 lies in the second
    // pause, with the box back at 0. Frame 165 is halfway through the last slide, between 4 and 2,
    // and the callback has come at frames 60 and 150.
    RunFrames(100);
    EXPECT_EQ(X(), 0);
    RunFrames(65);
    EXPECT_NEAR(X(), 3, 1e-4);
    EXPECT_EQ(log, "xx");
}

TEST_F(TweensTest, DestroyedTargetIsHarmless)
{
    const Tween alone = Slide(4, 1).OnComplete(Note('!'));
    // The sequence has no target of its own, so it outlives the box and still reaches its
    // callback, while the slide inside it has nothing left to move.
    Tweens::NewSequence(nullptr).Append(Slide(4, 1)).AppendCallback(Note('s'));
    Tweens::Move(nullptr, Vec3(1), 1).From();
    RunFrames(5);
    DestroyImmediately(box);
    EXPECT_TRUE(alone.IsDone());
    alone.Complete();
    RunFrames(60);
    EXPECT_EQ(log, "s");
}

TEST_F(TweensTest, CallbacksMayKillRestartAndThrow)
{
    Sequence sequence = Tweens::NewSequence(box);
    // All callbacks are due in the same step, so the kill must also hold back those that would
    // follow at once.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note('!')).OnComplete(Note('!'));
    Tween again = Slide(1, 0.1f);
    // The callback replaces itself while it is running. The second completion then only notes "r";
    // otherwise the tween would restart for ever.
    again.OnComplete([&] {
        again.Restart();
        again.OnComplete(Note('r'));
    });
    Tweens::Value(nullptr, 0, 1, 1, [](float) { throw Error("broken setter"); });
    RunFrames(1);
    ExpectError("broken setter");
    RunFrames(20);
    EXPECT_EQ(log, "r");
}

TEST_F(TweensTest, OnlyUnscaledTweensRunInAPause)
{
    Time::SetScale(0);
    int count = 0;
    // The number is too large for a float to hold exactly, so an exact result shows that counting
    // does not go through one.
    Tweens::Count(box, 0, 123456789, 0.1f, [&](int value) { count = value; }).SetUnscaled();
    Slide(4, 0.1f);
    RunFrames(10);
    Time::SetScale(1);
    EXPECT_EQ(count, 123456789);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweensTest, ShortcutsMoveWhatTheyName)
{
    const auto lamp = Make<Lamp>();
    const auto wheel = SceneObject::Create(), rocket = SceneObject::Create();
    // From() applies the given value at once and then runs to the alpha the lamp had, so halfway
    // is 0.5.
    Tweens::Fade(lamp, 0, 1).From().SetEase(Ease::Linear);
    EXPECT_EQ(lamp->color.a, 0);
    Tweens::Tint(Make<Lamp>(), Color::Black(), 1);
    // Rotate takes the shorter way, from 0 back by 60 degrees to 300, and is at 330 halfway. Spin
    // turns the full 400 and is at 200.
    Tweens::Rotate(lamp->Owner(), {0, 0, 300}, 1).SetEase(Ease::Linear);
    Tweens::Spin(wheel, 400, 1).SetEase(Ease::Linear);
    // The rocket starts at the origin and moves straight up, so looking ahead along the path turns
    // it to 90 degrees.
    Tweens::FollowPath(rocket, {{0, 4, 0}}, 1, {.lookAhead = 0.1f});
    Tweens::ShakePosition(box, 1);
    Tweens::PunchScale(box, Vec3(0.5f), 1, 1);
    RunFrames(30);
    EXPECT_NEAR(lamp->color.a, 0.5, 1e-4);
    EXPECT_NEAR(lamp->Owner()->LocalAngle(), 330, 0.01);
    EXPECT_NEAR(wheel->LocalAngle(), 200, 0.01);
    EXPECT_NEAR(box->LocalScale().x, 1.5, 1e-3);
    EXPECT_NE(box->LocalPosition(), Vec3(0));
    // The shake and the punch both have to leave the box exactly as they found it.
    RunFrames(30);
    EXPECT_NEAR(rocket->LocalAngle(), 90, 0.01);
    EXPECT_TRUE(SamePosition(box->LocalPosition(), Vec3(0)));
    EXPECT_TRUE(SamePosition(box->LocalScale(), Vec3(1)));
}

TEST_F(TweensTest, TemplateTweensOpenAndCloseByIdAroundTheRestingValue)
{
    // The numbered keys let one object hold several players, as JSON keys must differ.
    const auto window = Build(R"({"scale": 2,
        "TweenPlayer": {"id": "open", "property": "scale", "from": 0.5, "duration": 0.5, "delay": 0.1},
        "TweenPlayer#2": {"id": "close", "property": "scale", "to": [0, 0], "duration": 0.2},
        "TweenPlayer#3": {"property": "position.y+", "to": 4, "loops": -1, "loopType": "Yoyo", "ease": "Linear"}})");
    window->SetLocalPosition({0, 10, 0});
    for (int round = 0; round < 2; ++round) {
        TweenPlayer::CompleteAll(window, "close");
        // The target gives only x and y, so z keeps its 2.
        EXPECT_EQ(window->LocalScale(), Vec3(0, 0, 2));
        TweenPlayer::RestartAll(window, "open");
        // The from value shows at once, before the delay of 0.1 s is over. With the delay, "open"
        // lasts 36 frames, so it is still playing at 35.
        EXPECT_EQ(window->LocalScale(), Vec3(0.5f));
        RunFrames(35);
        EXPECT_TRUE(TweenPlayer::IsAnyPlaying(window, "open"));
        RunFrames(10);
        EXPECT_FALSE(TweenPlayer::IsAnyPlaying(window, "open"));
        // It opens to the resting scale of 2 and not to the 0 that "close" had left. The second
        // round shows that this value is not lost by repeating.
        EXPECT_EQ(window->LocalScale(), Vec3(2));
    }
    // The box's plus sign makes the 4 relative: y swings between 10 and 14 and is in the middle
    // after 90 frames.
    EXPECT_NEAR(window->LocalPosition().y, 12, 1e-3);
}

TEST_F(TweensTest, MovesAndFadesTheUi)
{
    const auto panel = Build(R"({"RectTransform": {"size": 100}, "Image": {}, "CanvasGroup": {},
        "TweenPlayer": {"property": "alpha", "to": 0.25, "duration": 0.1}})");
    const auto rect = panel->GetComponent<RectTransform>();
    const auto image = panel->GetComponent<Image>();
    Tweens::AnchoredMove(rect, {7, 100}, 1).SetEase(Ease::Linear).SetSnapping();
    Tweens::Fill(image, 0, 0.1f);
    RunFrames(15);
    // A quarter of the way x would be 1.75, which snapping rounds to 2.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(2, 25));
    EXPECT_EQ(image->FillAmount(), 0);
    // With both an image and a canvas group present, the alpha property belongs to the group and
    // the image's own colour stays as it is.
    EXPECT_EQ(image->color.a, 1);
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.25f);
    Tweens::Fade(panel->GetComponent<CanvasGroup>(), 1, 1).Complete();
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 1);
}
