#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Channels.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"

/// Starts tweens: `Tweens::MoveX(coin, 3, 0.6f).SetEase(Ease::InBack).OnComplete(...)`.
///
/// The first argument is the target: the tween dies with it, without callbacks. Durations are seconds. The shortcuts
/// for renderers, cameras and the UI are in VisualTweens.h.
namespace engine::Tweens {

/// Pass as `owner` the object that the callbacks use, or nullptr for a tween that outlives everything.
Sequence NewSequence(Ref<Object> owner);
Tween Value(Ref<Object> owner, float from, float to, float duration, std::function<void(float)> set);
/// Counts through whole numbers.
Tween Count(Ref<Object> owner, int from, int to, float duration, std::function<void(int)> set);

/// Moves up to four numbers from what `get` gives, once the delay is over, to `end`.
Tween Channels(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float duration);

/// Moves any float, vector or colour: `To(bar, &Bar::Fill, &Bar::SetFill, 1.f, 0.5f)`. `get` and `set` are called on
/// the target, and only while it lives.
template <class T, class Get, class Set, class V>
Tween To(Ref<T> target, Get get, Set set, V end, float duration)
{
    return Channels(
        target, [=] { return ToChannels(static_cast<V>(std::invoke(get, *target))); },
        [=](Vec4 value) { std::invoke(set, *target, FromChannels<V>(value)); }, ToChannels(end), duration);
}

Tween Move(Ref<SceneObject> object, Vec3 position, float duration);
Tween MoveX(Ref<SceneObject> object, float x, float duration);
Tween MoveY(Ref<SceneObject> object, float y, float duration);
Tween MoveZ(Ref<SceneObject> object, float z, float duration);
Tween LocalMove(Ref<SceneObject> object, Vec3 position, float duration);
Tween LocalMoveX(Ref<SceneObject> object, float x, float duration);
Tween LocalMoveY(Ref<SceneObject> object, float y, float duration);

Tween Scale(Ref<SceneObject> object, Vec3 scale, float duration);
Tween Scale(Ref<SceneObject> object, float scale, float duration);
Tween ScaleX(Ref<SceneObject> object, float x, float duration);
Tween ScaleY(Ref<SceneObject> object, float y, float duration);

/// Turns to these Euler angles the short way round.
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration);
Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration);
/// Turns about the local z axis by any angle, anticlockwise.
Tween Spin(Ref<SceneObject> object, float degrees, float duration);

struct PathOptions {
    PathType type = PathType::CatmullRom;
    int resolution = 10;
    /// When above 0, the object turns about z so that its x axis faces the point this fraction of the path ahead.
    float lookAhead = 0;
};
/// Moves from where the object stands through the world points.
Tween FollowPath(Ref<SceneObject> object, std::vector<Vec3> waypoints, float duration, PathOptions options = {});

struct ShakeOptions {
    float strength = 1;
    /// Jolts per second.
    int vibrato = 10;
    /// How many degrees each jolt may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};
/// Shakes and punches end where they began.
Tween ShakePosition(Ref<SceneObject> object, float duration, ShakeOptions options = {});
/// Rocks about z; the strength is in degrees.
Tween ShakeRotation(Ref<SceneObject> object, float duration, ShakeOptions options = {});
/// Swells by `punch` and springs back, `vibrato` swings a second; `elasticity` is how far it swings the other way.
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// The living tweens of a target or with an id, oldest first, leaving out those inside sequences.
std::vector<Tween> Of(Ref<Object> target);
std::vector<Tween> WithId(std::string_view id);
/// Kills every tween of `target`.
void Kill(Ref<Object> target);

} // namespace engine::Tweens
