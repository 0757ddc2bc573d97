/*
 * Builds the small motions that screens share as tween sequences, and plays scripted skeleton
 * animations. The flights and DoScale return the length of their sequence, so that a caller can
 * time what follows, as Launch does with its payment. Straight flights share PunchAndFly, whose
 * time depends on the distance, while curved ones follow points from Bezier2Path in a time that
 * does not.
 */
#include "ui/animation/UIAnimationAssistant.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

/// World units a second.
constexpr float FlightSpeed = 10;
constexpr int UiLayer = 5;
constexpr int CopyImageOrder = 200;

float FlightSeconds(const SceneObject& object, Vec3 target)
{
    return glm::distance(object.WorldPosition(), target) / FlightSpeed;
}

/// Jumps by `punch` and swells, then flies to the target with an ease for each of x, y and the scale.
float PunchAndFly(Ref<SceneObject> object, Vec3 target, Vec3 punch, float punchSeconds, float upScale, float endScale,
                  const std::array<Curve, 3>& eases)
{
    // Measured before the jump: 20 units take 2 seconds, even if the punch brings the object
    // nearer or further away. With a punch of 0.1 seconds the function returns 2.1.
    const float seconds = FlightSeconds(*object, target);
    // x and y are separate tweens so that different eases can bend the path. No tween moves z to
    // the target, so it keeps the value that the punch left.
    return Tweens::NewSequence(object)
        .Append(Tweens::Move(object, object->WorldPosition() + punch, punchSeconds).SetEase(Ease::OutCirc))
        .Join(Tweens::Scale(object, upScale, punchSeconds).SetEase(Ease::OutCirc))
        .Append(Tweens::MoveX(object, target.x, seconds).SetEase(eases[0]))
        .Join(Tweens::MoveY(object, target.y, seconds).SetEase(eases[1]))
        .Join(Tweens::Scale(object, endScale, seconds).SetEase(eases[2]))
        .Duration();
}

} // namespace

ENGINE_TYPE(UIAnimationAssistant, Component);

void UIAnimationAssistant::Describe(TypeBuilder<UIAnimationAssistant>& type)
{
    ENGINE_REQUIRED(type, flyCoinPrefab);
    ENGINE_FIELDS(type, collectChipFlyToCurveX, collectChipFlyToCurveY, finishScale, collectChipFlyToScaleCurve,
                  _pointCount);
}

float UIAnimationAssistant::RewardItemFlyTo(Ref<SceneObject> flyobj, Vec3 targetPos, Vec3 punchVec, float upScale) const
{
    // With a punch of 0 seconds the jump and the swelling take no time, and the result is the
    // flight's time alone.
    return PunchAndFly(flyobj, targetPos, punchVec, 0, upScale, finishScale,
                       {collectChipFlyToCurveX, collectChipFlyToCurveY, collectChipFlyToScaleCurve});
}

float UIAnimationAssistant::ObjectFlyTo(Ref<SceneObject> obj, Vec3 targetPos, Vec3 punchVec, float upScale,
                                        float endScale)
{
    const Curve ease(Ease::OutCirc);
    return PunchAndFly(obj, targetPos, punchVec, 0.1f, upScale, endScale, {ease, ease, ease});
}

float UIAnimationAssistant::ObjFlyToWithBezier(Ref<SceneObject> obj, Vec3 control, Vec3 end, float time) const
{
    // The path starts from the position at the time of the call, though the object sets off only
    // after the two pulses. They add 0.22 seconds, so a `time` of 1 returns 1.22.
    const std::vector<Vec3> path = Bezier2Path(obj->WorldPosition(), control, end);
    return Tweens::NewSequence(obj)
        .Append(Tweens::Scale(obj, 1.5f, 0.1f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(obj, 1.f, 0.12f).SetEase(Ease::Linear))
        .Append(Tweens::FollowPath(obj, path, time, {PathType::Linear}).SetEase(Ease::Linear))
        .Duration();
}

float UIAnimationAssistant::ObjFlyToCenterWithBezier(Ref<SceneObject> obj, Vec3 control, Vec3 end, float upScale,
                                                     float endScale) const
{
    // The object swells during the first 0.2 seconds of the one-second path and changes to its end
    // scale in the other 0.8, so both finish together and the result is 1.
    return Tweens::NewSequence(obj)
        .Append(Tweens::FollowPath(obj, Bezier2Path(obj->WorldPosition(), control, end), 1, {PathType::Linear}))
        .Join(Tweens::Scale(obj, upScale, 0.2f))
        .Insert(0.2f, Tweens::Scale(obj, endScale, 0.8f))
        .Duration();
}

float UIAnimationAssistant::DoScale(Ref<SceneObject> obj, float toScale, float scaleDuration)
{
    return Tweens::NewSequence(obj).Append(Tweens::Scale(obj, toScale, scaleDuration)).Duration();
}

void UIAnimationAssistant::CoinTextAnimation(Ref<Graphic> cointext)
{
    const Ref<SceneObject> object = cointext->Owner();
    // The fade starts at 0.5 seconds, as the rise ends, and is over at 1. The object is left in
    // the scene, transparent, for its owner to remove.
    Tweens::NewSequence(object)
        .Append(Tweens::MoveY(object, object->WorldPosition().y + 2, 0.5f))
        .Join(Tweens::Scale(object, 1.2f, 0.3f))
        .Insert(0.5f, Tweens::Tint(cointext, cointext->color.WithAlpha(0), 0.5f));
}

Ref<SceneObject> UIAnimationAssistant::GetCopyImage(Ref<SceneObject> originSr)
{
    const Ref<SceneObject> copy = SceneObject::Create("image_clone");
    copy->SetLayer(UiLayer);
    copy->SetWorldPosition(originSr->WorldPosition());
    copy->SetLocalScale(originSr->LocalScale());
    const Ref<SpriteRenderer> renderer = copy->AddComponent<SpriteRenderer>();
    renderer->SetSorting("Particles", CopyImageOrder);
    // Inactive renderers count too, so a hidden object can be copied. If there is none, the copy
    // is still returned, without a sprite.
    if (const Ref<SpriteRenderer> source = originSr->GetComponentInChildren<SpriteRenderer>(Inactive::Include))
        renderer->sprite = source->sprite;
    return copy;
}

std::vector<Vec3> UIAnimationAssistant::Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos) const
{
    std::vector<Vec3> path;
    // `_pointCount` is a float, which keeps the division below from truncating: 5 gives t = 0.2,
    // 0.4, 0.6, 0.8 and 1. It has to be whole for the path to reach its end, as 5.5 would stop at
    // about 0.91. Below 1 the path is empty.
    for (int i = 1; i <= static_cast<int>(_pointCount); ++i)
        path.push_back(Bezier2(startPos, controlPos, endPos, i / _pointCount));
    return path;
}

Vec3 UIAnimationAssistant::Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t)
{
    return (1 - t) * (1 - t) * startPos + 2 * t * (1 - t) * controlPos + t * t * endPos;
}

Vec3 UIAnimationAssistant::Bezier3(Vec3 startPos, Vec3 controlPos1, Vec3 controlPos2, Vec3 endPos, float t)
{
    // A cubic curve is the blend, at the same t, of the quadratic curves over its first three and
    // its last three points.
    return Mix(Bezier2(startPos, controlPos1, controlPos2, t), Bezier2(controlPos1, controlPos2, endPos, t), t);
}

void UIAnimationAssistant::ShowSkeletonAnimationWithIndex(Ref<Skeleton> skeleton, std::vector<SkeletonAnimData> steps,
                                                          bool setupPoseflag)
{
    if (!skeleton || !skeleton->Data())
        return LogError("ShowSkeletonAnimationWithIndex: the skeleton has no animation state");
    // Cleared even when there are no steps, so an empty list serves to drop the callbacks of an
    // earlier sequence.
    skeleton->completed.Clear();
    // The handler keeps its own copy of the steps, because it runs after this call has returned.
    // It matches by name only: if two steps share a name, each completion of that animation runs
    // both callbacks.
    skeleton->completed.Add([steps](const std::string& animation) {
        for (const SkeletonAnimData& step : steps)
            if (step.animName == animation && step.callback)
                step.callback();
    });
    if (steps.empty())
        return;
    if (setupPoseflag)
        skeleton->Reset();
    for (const SkeletonAnimData& step : steps)
        skeleton->Queue(step.animName, step.loop, step.timeDelta);
}
