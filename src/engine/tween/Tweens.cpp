/*
 * Builds tweens and hands them to TweenRunner. One kind of state moves a Vec4 between two ends
 * through a getter and a setter; the other calls a function planned when the tween begins, which
 * paths, shakes and punches use. The object shortcuts pick an Aspect, a getter and setter for one
 * vector, and mostly reach the first kind through To and Channels. Nothing is read from the object
 * at creation: that waits for Begin, so settings chained onto the returned handle still count.
 */
#include "engine/tween/Tweens.h"

#include <random>

#include "engine/scene/SceneObject.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenRunner.h"

namespace engine::Tweens {
namespace {

/// Moves a value between two ends.
class ValueState : public TweenState {
public:
    ValueState(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration)
        : TweenState(duration), get(std::move(get)), set(std::move(set)), end(end)
    {
    }

    void Reverse() override
    {
        // The swap needs a start that has been read and an end that is already absolute, and Begin
        // provides both. The former end then shows at once.
        EnsureBegun();
        std::swap(start, end);
        ShowStart();
    }

    /// Makes the values angles in degrees, which take the short way round.
    bool angles = false;

private:
    void Begin() override
    {
        start = get();
        // A relative end is an offset: from 2, an end of 3 becomes 5. For angles the start moves
        // by whole turns until it is within 180 degrees of the end: from 350 to 10, the start
        // becomes -10 and the turn is 20 degrees forward. Relative angles skip this and keep their
        // full turn.
        if (relative)
            end += start;
        else if (angles)
            start += 360.f * glm::round((end - start) / 360.f);
    }

    void Show(float progress, bool) override
    {
        // At exactly 1 the end itself is used, so rounding in Mix cannot leave the value slightly
        // off. Eases that overshoot go through Mix with a progress outside 0..1.
        const Vec4 value = progress == 1 ? end : Mix(start, end, progress);
        set(snapping ? glm::round(value) : value);
    }

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 start, end;
};

/// Shows progress through a function that is made when the tween begins, from the state of things then.
class MotionState : public TweenState {
public:
    using Motion = std::function<void(float)>;

    MotionState(std::function<Motion()> plan, float duration) : TweenState(duration), plan(std::move(plan)) {}

private:
    // Begin runs once, before the first Show, so `motion` is set by then and a plan may use up
    // what it captured.
    void Begin() override { motion = plan(); }
    void Show(float progress, bool) override { motion(progress); }

    std::function<Motion()> plan;
    Motion motion;
};

Tween Start(std::shared_ptr<TweenState> state, Ref<Object> target)
{
    // A null target still counts as needed, so such a tween is dead from the start and the runner
    // drops it in its next pass.
    state->SetTarget(std::move(target));
    TweenRunner::Add(state);
    return Tween(std::move(state));
}

/// Unlike a target, an owner may be left out.
void StartOwned(const std::shared_ptr<TweenState>& state, Ref<Object> owner)
{
    // Setting an empty owner as the target would make the tween count as dead at once.
    if (owner.IsSet())
        state->SetTarget(std::move(owner));
    TweenRunner::Add(state);
}

Tween StartMotion(Ref<SceneObject> object, float duration, std::function<MotionState::Motion()> plan)
{
    return Start(std::make_shared<MotionState>(std::move(plan), duration), object);
}

/// One of an object's vectors.
struct Aspect {
    Vec3 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec3);
};

constexpr Aspect WorldPosition{[](const SceneObject& o) { return o.WorldPosition(); },
                               [](SceneObject& o, Vec3 v) { o.SetWorldPosition(v); }};
constexpr Aspect LocalPosition{[](const SceneObject& o) { return o.LocalPosition(); },
                               [](SceneObject& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Aspect LocalScale{[](const SceneObject& o) { return o.LocalScale(); },
                            [](SceneObject& o, Vec3 v) { o.SetLocalScale(v); }};
constexpr Aspect WorldAngles{[](const SceneObject& o) { return EulerOf(o.WorldRotation()); },
                             [](SceneObject& o, Vec3 v) { o.SetWorldRotation(RotationFromEuler(v)); }};
constexpr Aspect LocalAngles{[](const SceneObject& o) { return EulerOf(o.LocalRotation()); },
                             [](SceneObject& o, Vec3 v) { o.SetLocalRotation(RotationFromEuler(v)); }};

Tween Whole(Ref<SceneObject> object, Aspect aspect, Vec3 end, float duration)
{
    return To(object, aspect.get, aspect.set, end, duration);
}

/// Leaves the other two axes to other tweens.
Tween Axis(Ref<SceneObject> object, Aspect aspect, int axis, float end, float duration)
{
    // The vector is read afresh at each step. One captured at the start would undo what tweens on
    // the other axes have done since.
    const auto set = [=](SceneObject& target, float value) {
        Vec3 vector = aspect.get(target);
        vector[axis] = value;
        aspect.set(target, vector);
    };
    return To(object, [=](const SceneObject& target) { return aspect.get(target)[axis]; }, set, end, duration);
}

Tween Turn(Ref<SceneObject> object, Aspect aspect, Vec3 degrees, float duration)
{
    // The state is made here instead of through To, because `angles` must be set on it before it
    // begins.
    auto state = std::make_shared<ValueState>([=] { return ToChannels(aspect.get(*object)); },
                                              [=](Vec4 value) { aspect.set(*object, Vec3(value)); },
                                              ToChannels(degrees), duration);
    state->angles = true;
    return Start(std::move(state), object);
}

/// Swings through `offsets` from the value at the start, and back to that value.
Tween Swing(Ref<SceneObject> object, Aspect aspect, std::vector<Vec3> offsets, float duration)
{
    // The added zeros are the rests at both ends, so even a single offset gives two stretches to
    // move through.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto plan = [=] {
        // The resting value is read when the tween begins, and each step adds an offset to it
        // instead of to the current value, so the steps do not pile up.
        return [=, rest = aspect.get(*object)](float progress) {
            // Three offsets and two rests make four stretches, so progress 0.5 gives place 2 and
            // shows the middle offset. At progress 1 the index is held at 3 and t becomes 1, which
            // lands on the last rest without reading past the end.
            const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
            const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
            const float t = Evaluate(Ease::OutQuad, place - static_cast<float>(index));
            aspect.set(*object, rest + Mix(offsets[index], offsets[index + 1], t));
        };
    };
    // Each stretch already eases out by itself. The default ease over the whole would make the
    // early swings quick and the late ones slow.
    return StartMotion(object, duration, plan).SetEase(Ease::Linear);
}

/// How many turning points a swing has between its two rests.
int SwingCount(int vibrato, float duration)
{
    // Ten a second for 0.5 s gives 5 - 1 = 4 turning points, and so five stretches of 0.1 s. The
    // minimum of 1 keeps very short swings visible and Fading from dividing by zero.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * duration) - 1, 1);
}

float Fading(int swing, int count)
{
    // A count of 4 gives 1, 0.75, 0.5 and 0.25. It does not reach 0, because the rest that Swing
    // appends does that.
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

/// Jolts in the xy plane, the first along x.
std::vector<Vec3> Jolts(float duration, const ShakeOptions& options)
{
    // A generator of its own keeps shakes from using up the game's random numbers.
    static std::minstd_rand generator;
    std::uniform_real_distribution<float> stray(-1, 1);

    std::vector<Vec3> jolts;
    float degrees = 0;
    const int count = SwingCount(options.vibrato, duration);
    for (int i = 0; i < count; ++i) {
        jolts.push_back(RotationZ(degrees) * Vec3(options.strength * (options.fadeOut ? Fading(i, count) : 1), 0, 0));
        // Half a turn sends the next jolt back the other way, and the stray bends it: a randomness
        // of 90 puts it 90 to 270 degrees on from the last.
        degrees += 180 + options.randomness * stray(generator);
    }
    return jolts;
}

template <class Predicate>
std::vector<Tween> Find(Predicate matches)
{
    std::vector<Tween> found;
    // Dead and newly nested tweens stay in the runner's list until its next pass, so they have to
    // be left out here.
    for (const auto& state : TweenRunner::All())
        if (state->IsAlive() && !state->nested && matches(*state))
            found.emplace_back(state);
    return found;
}

} // namespace

Sequence NewSequence(Ref<Object> owner)
{
    const auto state = std::make_shared<SequenceState>();
    StartOwned(state, std::move(owner));
    return Sequence(state);
}

Tween Value(Ref<Object> owner, float from, float to, float duration, std::function<void(float)> set)
{
    // The getter returns `from` whatever the setter has done. If the tween is made relative, it
    // therefore ends at `from` plus `to`.
    const auto state =
        std::make_shared<ValueState>([from] { return ToChannels(from); },
                                     [set = std::move(set)](Vec4 value) { set(value.x); }, ToChannels(to), duration);
    StartOwned(state, std::move(owner));
    return Tween(state);
}

// The tween itself runs from 0 to 1 and the count is mixed in double, then rounded to the nearest:
// from 0 to 10, progress 0.26 gives 2.6 and shows 3.
Tween Count(Ref<Object> owner, int from, int to, float duration, std::function<void(int)> set)
{
    // A float would lose the last digits of a large count.
    return Value(std::move(owner), 0, 1, duration, [from, to, set = std::move(set)](float progress) {
        set(static_cast<int>(std::lround(Mix<double>(from, to, progress))));
    });
}

Tween Channels(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration)
{
    return Start(std::make_shared<ValueState>(std::move(get), std::move(set), end, duration), std::move(target));
}

Tween Move(Ref<SceneObject> object, Vec3 position, float duration)
{
    return Whole(object, WorldPosition, position, duration);
}
Tween MoveX(Ref<SceneObject> object, float x, float duration)
{
    return Axis(object, WorldPosition, 0, x, duration);
}
Tween MoveY(Ref<SceneObject> object, float y, float duration)
{
    return Axis(object, WorldPosition, 1, y, duration);
}
Tween MoveZ(Ref<SceneObject> object, float z, float duration)
{
    return Axis(object, WorldPosition, 2, z, duration);
}
Tween LocalMove(Ref<SceneObject> object, Vec3 position, float duration)
{
    return Whole(object, LocalPosition, position, duration);
}
Tween LocalMoveX(Ref<SceneObject> object, float x, float duration)
{
    return Axis(object, LocalPosition, 0, x, duration);
}
Tween LocalMoveY(Ref<SceneObject> object, float y, float duration)
{
    return Axis(object, LocalPosition, 1, y, duration);
}
Tween Scale(Ref<SceneObject> object, Vec3 scale, float duration)
{
    return Whole(object, LocalScale, scale, duration);
}
Tween Scale(Ref<SceneObject> object, float scale, float duration)
{
    return Scale(object, Vec3(scale), duration);
}
Tween ScaleX(Ref<SceneObject> object, float x, float duration)
{
    return Axis(object, LocalScale, 0, x, duration);
}
Tween ScaleY(Ref<SceneObject> object, float y, float duration)
{
    return Axis(object, LocalScale, 1, y, duration);
}
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration)
{
    return Turn(object, WorldAngles, degrees, duration);
}
Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration)
{
    return Turn(object, LocalAngles, degrees, duration);
}
Tween Spin(Ref<SceneObject> object, float degrees, float duration)
{
    // Being relative and free of the short way round, 720 degrees makes two full turns.
    return Axis(object, LocalAngles, 2, degrees, duration).SetRelative();
}

Tween FollowPath(Ref<SceneObject> object, std::vector<Vec3> waypoints, float duration, PathOptions options)
{
    // The lambda is mutable because it moves the waypoints into the path, which works since a plan
    // runs once.
    return StartMotion(object, duration, [object, waypoints = std::move(waypoints), options]() mutable {
        waypoints.insert(waypoints.begin(), object->WorldPosition());
        return [object, options, path = Path(std::move(waypoints), options.type, options.resolution)](float progress) {
            const Vec3 point = path.PointAt(progress);
            object->SetWorldPosition(point);
            if (options.lookAhead <= 0)
                return;
            const Vec2 ahead(path.PointAt(progress + options.lookAhead) - point);
            // Where the two points nearly coincide there is no direction to face, so the object
            // keeps its rotation. An offset of (0, 1) turns it to 90 degrees.
            if (glm::length(ahead) > PositionTolerance)
                object->SetWorldRotation(RotationZ(glm::degrees(std::atan2(ahead.y, ahead.x))));
        };
    });
}

Tween ShakePosition(Ref<SceneObject> object, float duration, ShakeOptions options)
{
    return Swing(object, LocalPosition, Jolts(duration, options), duration);
}

Tween ShakeRotation(Ref<SceneObject> object, float duration, ShakeOptions options)
{
    std::vector<Vec3> jolts = Jolts(duration, options);
    // The x part of each jolt becomes the angle about z. A jolt of strength 10 pointing at 240
    // degrees has x = -5, so it rocks 5 degrees the other way.
    for (Vec3& jolt : jolts)
        jolt = Vec3(0, 0, jolt.x);
    return Swing(object, LocalAngles, std::move(jolts), duration);
}

Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity)
{
    std::vector<Vec3> swings;
    const int count = SwingCount(vibrato, duration);
    // Even swings go out and odd ones go back past the rest. With a count of 4 and an elasticity
    // of 0.5 the factors are 1, -0.375, 0.5 and -0.125; with 0 the odd swings stop at the rest.
    for (int i = 0; i < count; ++i)
        swings.push_back(punch * Fading(i, count) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return Swing(object, LocalScale, std::move(swings), duration);
}

std::vector<Tween> Of(Ref<Object> target)
{
    // A tween started without an owner matches no target, not even nullptr.
    return Find([&](const TweenState& state) { return state.HasTarget(target); });
}

std::vector<Tween> WithId(std::string_view id)
{
    // An empty id matches the tweens that were given none.
    return Find([&](const TweenState& state) { return state.id == id; });
}

void Kill(Ref<Object> target)
{
    for (const Tween& tween : Of(std::move(target)))
        tween.Kill();
}

} // namespace engine::Tweens
