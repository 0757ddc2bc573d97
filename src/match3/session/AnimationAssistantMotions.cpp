// The ready-made flights, pushes and small moves.
#include "match3/session/AnimationAssistant.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/VisualTweens.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/CollectingItemTool.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/flights/SimpleBezierPath.h"

using namespace engine;
using namespace engine::Tweens;

namespace Match3Engine {
namespace {

/// Of most flights, in cells a second.
constexpr float FlightSpeed = 10;
constexpr float PunchTime = 0.1f;
constexpr float TurnTime = 0.3f;
constexpr float BoosterFlightTime = 0.5f;
constexpr int BottleOrder = 51;

// The straight distance at the moment of the call, not the length of the curve that is flown. At
// the default speed a target 5 cells away takes 5 / 10 = 0.5 seconds.
float FlightTime(Ref<SceneObject> item, Vec3 target, float speed = FlightSpeed)
{
    return glm::distance(item->WorldPosition(), target) / speed;
}

Tween Linear(const Tween& tween)
{
    return tween.SetEase(Ease::Linear);
}

/// A sequence that begins with a jump by `punch` while the item grows.
Sequence Punch(Ref<SceneObject> item, Vec3 punch, float upScale, float duration)
{
    // The goal is worked out now from the present position. The growth runs alongside the jump,
    // and whatever is appended next waits for both.
    return NewSequence(item)
        .Append(Move(item, item->WorldPosition() + punch, duration).SetEase(Ease::OutCirc))
        .Join(Scale(item, upScale, duration).SetEase(Ease::OutCirc));
}

/// The axes move apart, each with its ease or curve, which is what bends the way.
template <class Easing = Ease>
Sequence Fly(const Sequence& sequence, Ref<SceneObject> item, Vec3 target, float duration,
             const Easing& alongX = Ease::OutQuad, const Easing& alongY = Ease::OutQuad)
{
    // Y joins X, so both axes start and end together. Z is not touched and keeps its value. The
    // tweens go into the sequence behind the handle, so callers may ignore the result, as
    // AppendCollectFlight does.
    return sequence.Append(MoveX(item, target.x, duration).SetEase(alongX))
        .Join(MoveY(item, target.y, duration).SetEase(alongY));
}

Sequence JoinFade(const Sequence& sequence, Ref<SceneObject> item, float duration)
{
    if (const auto renderer = item->GetComponent<SpriteRenderer>())
        sequence.Join(Linear(Tint(renderer, Color::White().WithAlpha(0), duration)));
    return sequence;
}

/// The swell with which a thing arrives.
Sequence Pulse(const Sequence& sequence, Ref<SceneObject> item, float swellTime = 0.1f)
{
    // Ends at scale 1 whatever scale the flight before it ended with, and adds swellTime + 0.1
    // seconds.
    return sequence.Append(Scale(item, 1.2f, swellTime)).Append(Scale(item, 1, 0.1f));
}

float Settle(const Sequence& sequence, Ref<SceneObject> item, float endScale, float duration, bool fade)
{
    sequence.Append(Linear(Scale(item, endScale, duration)));
    return (fade ? JoinFade(sequence, item, duration) : sequence).Duration();
}

Tween Turn(Ref<SceneObject> item, float degrees)
{
    return Rotate(item, {0, 0, degrees}, TurnTime).SetEase(Ease::OutCirc);
}

Sequence Push(Ref<SceneObject> item, Vec3 offset, float duration, float delay)
{
    return NewSequence(item).Append(Move(item, item->WorldPosition() + offset, duration).SetDelay(delay));
}

} // namespace

void AnimationAssistant::AppendCollectFlight(const Sequence& sequence, Ref<SceneObject> item, Vec3 target,
                                             float duration, std::optional<float> endScale) const
{
    Fly(sequence, item, target, duration, collectChipFlyToCurveX, collectChipFlyToCurveY);
    if (endScale)
        sequence.Join(Scale(item, *endScale, duration).SetEase(collectChipFlyToScaleCurve));
}

float AnimationAssistant::CollectChipFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, bool)
{
    constexpr float Speed = 8;
    const Sequence sequence = Punch(item, punch, upScale, 0);
    AppendCollectFlight(sequence, item, target, FlightTime(item, target, Speed), finishScale);
    return sequence.Duration();
}

// Punch, flight and pulse follow one another: for 5 cells that is 0.1 + 0.5 + 0.2 = 0.8 seconds.
// The pulse brings the scale to 1, so finishScale holds only for the moment of arrival.
float AnimationAssistant::CollectChipCapFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, bool)
{
    const Sequence sequence = Punch(item, punch, upScale, PunchTime);
    AppendCollectFlight(sequence, item, target, FlightTime(item, target), finishScale);
    return Pulse(sequence, item).Duration();
}

float AnimationAssistant::CollectChipFlyToWithScale(Ref<SceneObject> item, Vec3 target, Ref<SceneObject> art,
                                                    float endScale, bool)
{
    const float time = FlightTime(item, target);
    const Sequence sequence = NewSequence(item);
    AppendCollectFlight(sequence, item, target, time, {});
    sequence.Join(Linear(Scale(item, endScale, time))).Join(Linear(Scale(art ? art : item, endScale, time)));
    // The fade joins the second half of the pulse, so the item vanishes while it shrinks from 1.2
    // to 1, and no time is added.
    return JoinFade(Pulse(sequence, item), item, 0.1f).Duration();
}

float AnimationAssistant::CollectChipFlyToEnergyBar(Ref<SceneObject> item, Vec3 target)
{
    const float time = FlightTime(item, target);
    const Sequence sequence = NewSequence(item)
                                  .Append(Linear(Scale(item, 1.5f, 0.25f)))
                                  .Join(MoveY(item, item->WorldPosition().y - 0.2f, 0.25f).SetEase(Ease::OutCirc))
                                  .Append(Linear(Scale(item, 1.3f, 0.05f)));
    AppendCollectFlight(sequence, item, target, time, {});
    return sequence.Join(Linear(Scale(item, 0.5f, time))).Duration();
}

float AnimationAssistant::CollectUnicornFlyTo(Ref<SceneObject> item, Vec3 target, Vec3, float, bool)
{
    Log("0920Ani-- CollectUnicornFlyTo");
    const Vec3 stage(-0.2f, 0, 0);
    // Measured from the stage point, because the item will be there when this leg starts;
    // FlightTime would measure from its present place.
    const float time = glm::distance(stage, target) / FlightSpeed;
    return NewSequence(item)
        .Append(Linear(Move(item, stage, 0.7f)))
        .Join(Linear(Scale(item, 2, 0.7f)))
        .Append(MoveX(item, target.x, time).SetEase(Ease::OutCirc).SetDelay(2))
        .Join(MoveY(item, target.y, time).SetEase(Ease::OutCirc))
        .Join(Scale(item, 0.5f, time).SetEase(Ease::OutCirc))
        .Duration();
}

float AnimationAssistant::CollectStarFlyTo(Ref<SceneObject> item, Vec3 target, Vec3, float, float endScale,
                                           Action callback)
{
    const float time = FlightTime(item, target);
    const Sequence sequence = NewSequence(item);
    // Appended before the flight, the callback runs as the item sets off; TaskItemFlyToTopPanel
    // appends it after the flight and so calls it on arrival.
    if (callback)
        sequence.AppendCallback(std::move(callback));
    AppendCollectFlight(sequence, item, target, time, endScale);
    // This routine runs beside the sequence and waits for the flight time, so the effect shows at
    // the target as the item arrives and begins its 0.3 second fade.
    StartRoutine(PlayParticles(time, target));
    return Settle(sequence, item, endScale, 0.3f, true);
}

// The flight takes 0.4 seconds whatever the distance, so items that start together also arrive
// together.
float AnimationAssistant::TaskItemFlyToTopPanel(Ref<SceneObject> item, Vec3 target, Vec3, float, float, Action callback)
{
    const Sequence sequence = NewSequence(item);
    AppendCollectFlight(sequence, item, target, 0.4f, {});
    if (callback)
        sequence.AppendCallback(std::move(callback));
    return sequence.Duration();
}

float AnimationAssistant::CollectMBCakeFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale,
                                             float endScale)
{
    const float time = FlightTime(item, target);
    const Sequence sequence = Fly(Punch(item, punch, upScale, PunchTime), item, target, time, MBcollectChipFlyToCurveX,
                                  MBcollectChipFlyToCurveY)
                                  .Join(Scale(item, endScale, time).SetEase(MBcollectChipFlyToScaleCurve));
    // The fade starts with the last 0.1 seconds of the pulse but lasts 0.4, so it outlasts the
    // pulse by 0.3. With 5 cells the total is 0.1 + 0.5 + 0.1 + 0.4 = 1.1 seconds.
    return JoinFade(Pulse(sequence, item), item, 0.4f).Duration();
}

float AnimationAssistant::CollectNuggetFlyTo(Ref<SceneObject> item, Vec3 target, Vec3, float, float endScale)
{
    const float time = FlightTime(item, target);
    return Fly(NewSequence(item), item, target, time, Ease::InCirc, Ease::Linear)
        .Join(Linear(Scale(item, endScale, time)))
        .Duration();
}

float AnimationAssistant::CollectHiddenFragFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale,
                                                 float endScale)
{
    const Sequence sequence = Punch(item, punch, upScale, PunchTime);
    AppendCollectFlight(sequence, item, target, FlightTime(item, target), endScale);
    return sequence.Duration();
}

float AnimationAssistant::CollectChipFlyToColorBottle(Ref<SceneObject> item, Vec3 bottle, Vec3 punch, float lidTopScale)
{
    const Vec3 neck = bottle + Vec3(0, 0.6f, 0);
    const float time = FlightTime(item, neck);
    const Sequence sequence = Punch(item, punch, 1, PunchTime);
    AppendCollectFlight(sequence, item, neck, time, 1);
    sequence.Append(Scale(item, lidTopScale, 0.4f).SetEase(Ease::OutCirc))
        .Append(Move(item, bottle, 0.4f).SetEase(Ease::OutCirc));
    // Both routines keep their own time from now. The punch takes 0.1, so the chip is at the neck
    // at time + 0.1, scaled by time + 0.5 and down by time + 0.9; the effect follows 0.1 later.
    StartRoutine(PlayParticles(time + 1, bottle));
    // At time + 0.3 the chip is still scaling at the neck, so its draw order has changed before
    // the drop starts at time + 0.5.
    StartRoutine(changeChipToBottleLayer(time + 0.3f, item->GetComponent<SpriteRenderer>()));
    return sequence.Duration();
}

float AnimationAssistant::ChipDropToColorBottle(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale)
{
    const float time = FlightTime(item, target);
    const Sequence sequence = Punch(item, punch, upScale, PunchTime);
    AppendCollectFlight(sequence, item, target, time, finishScale);
    StartRoutine(PlayParticles(time + PunchTime, target));
    return JoinFade(Pulse(sequence, item, 0.2f), item, 0.1f).Duration();
}

float AnimationAssistant::CollectCoinFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float speed)
{
    return CollectElemFlyTo(item, target, punch, 0, 1, 1.5f, 0.9f, true, speed);
}

float AnimationAssistant::CollectElemFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float rotation,
                                           float startScale, float upScale, float endScale, bool fade, float)
{
    const float time = FlightTime(item, target);
    // A start scale of 0 means that the item keeps the scale it has. The change is made at once,
    // not as part of the sequence.
    if (startScale != 0)
        item->SetLocalScale(Vec3(startScale));
    // The punch lasts as long as Turn, so a joined turn ends with it and does not hold up the
    // flight.
    const Sequence sequence = Punch(item, punch, upScale, TurnTime);
    if (rotation != 0)
        sequence.Join(Turn(item, rotation));
    Fly(sequence, item, target, time, collectChipFlyCurve, collectChipFlyCurve)
        .Join(Linear(Scale(item, endScale, time)));
    return Settle(sequence.PrependInterval(0.1f), item, endScale, 0.1f, fade);
}

float AnimationAssistant::CollectElemFlyTo(Ref<SceneObject> item, Vec3 target, Vec3, float rotation, float endScale,
                                           bool fade, float speed)
{
    const float time = FlightTime(item, target, speed);
    const Vec3 gap = glm::abs(glm::abs(item->WorldPosition()) - glm::abs(target));
    // The curves change places with the direction that has the wider gap: from (1, 0) to (4, 1)
    // the gap is (3, 1), so X gets boxChipFlyToCurveY.
    const bool sideways = gap.x > gap.y;
    const Sequence sequence = NewSequence(item);
    if (rotation != 0)
        sequence.Append(Turn(item, rotation));
    Fly(sequence, item, target, time, sideways ? boxChipFlyToCurveY : boxChipFlyToCurveX,
        sideways ? boxChipFlyToCurveX : boxChipFlyToCurveY)
        .Join(Linear(Scale(item->Child(0), endScale, time / 2)));
    return Settle(sequence, item, endScale, 0.1f, fade);
}

float AnimationAssistant::NewRainbowFlyTo(Ref<SceneObject> item, Vec3 target, Vec3, float, float, float, float, float)
{
    constexpr int TrailChild = 2;
    item->Child(TrailChild)->SetActive(true);
    return Fly(NewSequence(item), item, target, 1, rainbowXFlyCurve, rainbowYFlyCurve)
        .Join(Linear(Spin(item->Child(0), -1440, 1)))
        .Duration();
}

float AnimationAssistant::FlyToSimpleBezierPath(Ref<SceneObject> item, Vec3 target, float, float)
{
    _flySpeed = 12;
    const Vec3 from = item->WorldPosition();
    // The arc swings out to the item's right if it starts beyond x = 1.5, otherwise to the
    // target's left. From (3, 0) to (0, 6) the control point is (5, 7); from (0, 0) to (2, 6) it
    // is (0, 7).
    const Vec3 control(from.x > 1.5f ? from.x + 2 : target.x - 2, target.y + 1, 0);
    const std::vector<Vec3> points = SimpleBezierPath::GetPath(from, control, target, _waypointCount);
    if (const auto tool = item->GetComponent<CollectingItemTool>()) {
        const auto distance = [&](Vec3 point) { return glm::distance(point, control); };
        // minmax needs at least one point, so the path must not be empty. Points are ranked by
        // their distance to the control point, and the tool gets the two extremes of that
        // distance.
        const auto [nearest, farthest] = std::ranges::minmax(points, {}, distance);
        tool->SetKeyPoint(control, distance(nearest), distance(farthest));
    }
    // The time comes from the straight distance, so along the longer arc the item moves faster
    // than _flySpeed.
    return Linear(FollowPath(item, points, FlightTime(item, target, _flySpeed))).Duration();
}

Sequence AnimationAssistant::BoosterArc(Ref<SceneObject> item, Vec3 target, float endScale) const
{
    const Vec3 from = item->WorldPosition();
    // The booster first sinks and swings right: from (0, 0) to (3, 5) the control point is (2,
    // -1), and for a target to the left or straight above it is (2, -2).
    const Vec3 control(from.x + 2, from.y - (target.x > from.x ? 1 : 2), 0);
    Log("realduration = {}", BoosterFlightTime);
    return NewSequence(item)
        .Append(Linear(
            FollowPath(item, SimpleBezierPath::GetPath(from, control, target, _waypointCount), BoosterFlightTime)))
        .Join(Scale(item, endScale, BoosterFlightTime));
}

float AnimationAssistant::TimedEnergyBoosterFlyToEnergyBar(Ref<SceneObject> item, Ref<SceneObject> target)
{
    return BoosterArc(item, target->WorldPosition(), 0.25f)
        .Append(Scale(item, 0.5f, 0.3f))
        .Append(Scale(item, 0.25f, 0.3f))
        .Duration();
}

float AnimationAssistant::FreeBoosterFlyToSlotFromMoves(Ref<SceneObject> item, Ref<SceneObject> target)
{
    return BoosterArc(item, target->WorldPosition(), 1).Duration();
}

float AnimationAssistant::JumpToLeftSlot(Ref<SceneObject> item, Vec3 target)
{
    const Sequence jump =
        NewSequence(item).Append(Linear(Move(item, item->WorldPosition() + Vec3(-0.85f, 1.5f, 0), 0.3f)));
    return Fly(jump, item, target, 0.1f, Ease::OutSine, Ease::OutSine).Duration();
}

float AnimationAssistant::MoveToSlot(Ref<SceneObject> item, Vec3 target, float duration)
{
    return Fly(NewSequence(item), item, target, duration).Duration();
}

// The scaling starts with the move and may outlast it, and the result is the longer of the two:
// 0.3 and 0.5 give 0.5.
float AnimationAssistant::MoveToPosition(Ref<SceneObject> item, Vec3 target, float duration, float scale,
                                         float scaleDuration)
{
    return Fly(NewSequence(item), item, target, duration).Join(Scale(item, scale, scaleDuration)).Duration();
}

float AnimationAssistant::DoScale(Ref<SceneObject> item, float scale, float duration)
{
    return Scale(item, scale, duration).Duration();
}

float AnimationAssistant::FishJumpOutBottle(Ref<SceneObject> item, Vec3 middle, Vec3 target, float middleDuration,
                                            float duration, float middleScale, float)
{
    const Sequence leap = Fly(NewSequence(item), item, middle, middleDuration, Ease::Linear, Ease::Linear)
                              .Join(Linear(Scale(item, middleScale, duration)));
    return Fly(leap, item, target, duration, Ease::Linear, Ease::Linear).Duration();
}

float AnimationAssistant::FlowerbedDistribute(Ref<Chip> chip, Vec3 target, float speed)
{
    const Ref<SceneObject> item = chip->Owner();
    return Fly(NewSequence(item), item, target, FlightTime(item, target, speed), FlowerbedChipFlyToCurveX,
               FlowerbedChipFlyToCurveY)
        .Duration();
}

float AnimationAssistant::RainbowRandomShaking(Ref<SceneObject> item, float duration)
{
    return ShakePosition(item, duration, {.strength = 0.05f}).Duration();
}

float AnimationAssistant::AnimateImpulse(Ref<SceneObject> item, Vec3 direction, float force, float duration,
                                         float delay)
{
    // The way back goes to local zero, so the item has to rest at its parent's origin. It starts
    // `delay` seconds after the push ends: a duration of 0.1 with a delay of 0.05 makes 0.1 + 0.05
    // + 0.1 = 0.25 in all.
    return Push(item, direction * force, duration, 0)
        .Join(LocalMove(item, Vec3(0), duration).SetDelay(duration + delay))
        .Duration();
}

float AnimationAssistant::AnimateImpulseHVSide(Ref<SceneObject> item, Vec3 direction, float force, float duration,
                                               float delay)
{
    return AnimateImpulse(item, direction, force, duration, delay);
}

float AnimationAssistant::AnimateImpulseHV(Ref<SceneObject> item, Vec3 direction, float force, float duration,
                                           float delay)
{
    return Push(item, direction * force, duration, delay).Insert(delay, Scale(item, 0.2f, duration)).Duration();
}

float AnimationAssistant::AnimateImpulseHVBomb(Ref<SceneObject> item, Vec3 direction, float force, float duration,
                                               float delay)
{
    return Push(item, direction * force, duration, delay).Duration();
}

float AnimationAssistant::AnimateImpulseDoubleSquare(Ref<SceneObject> item, float distance)
{
    // An item at distance 1 jumps at once, and those at 2 and 3 wait one and two steps, so the
    // jump spreads as a wave.
    const float delay = std::abs(distance - 1) * squareBombJumpDealy;
    const Vec3 top = item->LocalPosition() + Vec3(0, squareBombJumpheight, 0);
    return NewSequence(item)
        .Insert(delay, LocalMove(item, top, squareBombJumpDuration).SetEase(Ease::OutBounce))
        .Insert(delay + squareBombJumpDownDealy,
                LocalMove(item, Vec3(0), squareBombJumpDuration).SetEase(Ease::InBounce))
        .Duration();
}

float AnimationAssistant::AnimateImpulse2(Ref<SceneObject> item, Vec3 direction, float force, float duration)
{
    // These tweens join a member sequence, so the duration returned is that of everything gathered
    // in it. With a duration of 0.2 the push ends at 0.2, the way back at 0.4, and the turn back
    // runs from 0.3 to 0.4.
    sequencePulse.Join(LocalMove(item, item->LocalPosition() + direction * force, duration))
        .Join(LocalMove(item, Vec3(0), duration).SetDelay(duration))
        .Join(LocalRotate(item, Vec3(0), duration * 0.5f).SetDelay(duration * 1.5f));
    // The shake lasts until the turn back to zero starts at 1.5 durations, so the two do not fight
    // over the rotation.
    if (direction.x != 0)
        sequencePulse.Join(ShakeRotation(item, duration * 1.5f, {.strength = 30, .vibrato = 5, .randomness = 20}));
    return sequencePulse.Duration();
}

float AnimationAssistant::AnimateImpulseLoop(Ref<SceneObject> item, Vec3 direction, float force, float duration)
{
    // Callers are told half the time, so they can go on while the item is still on its way along
    // the curve.
    return Move(item, item->WorldPosition() + direction * force, duration).SetEase(animateImpulseCurve).Duration() / 2;
}

void AnimationAssistant::Explode(Vec3 center, float radius, float force, float delay)
{
    if (radius <= 0)
        return;
    // Walks over a copy, so a change to allChips during the loop cannot upset it.
    for (const Ref<Chip>& chip : std::vector(FieldAssistant::main->allChips)) {
        if (!chip || !chip->parentSlot)
            continue;
        const Vec3 away = chip->WorldPosition() - center;
        // 0 at the centre and 1 at the rim, from the distance rounded to whole cells: 2.4 cells
        // with radius 4 give 2 / 4 = 0.5, hence a quarter of the force and half the delay.
        const float reach = static_cast<float>(RoundToInt(glm::length(away))) / radius;
        if (reach <= 1)
            chip->AddImpulse(away * force * (1 - reach) * (1 - reach), delay * reach);
    }
}

// Shrinks the chip's object evenly and then destroys it; with a delay of 0 the loop is skipped and
// the object goes at once. The loop also ends if something else destroys the object first.
Routine AnimationAssistant::FadeOut(Ref<Chip> chip, float delay)
{
    const Ref<SceneObject> object = chip->Owner();
    const Vec3 scale = object->LocalScale();
    for (float remaining = delay; remaining > 0 && object;) {
        object->SetLocalScale(scale * (remaining / delay));
        remaining -= Time::Delta();
        co_await NextFrame();
    }
    Destroy(object);
}

Routine AnimationAssistant::PlayParticles(float delay, Vec3 position)
{
    co_await Seconds(delay);
    SessionAssistant::ShowEffect("Starlight_yellow", position);
}

Routine AnimationAssistant::changeChipToBottleLayer(float delay, Ref<SpriteRenderer> renderer)
{
    co_await Seconds(delay);
    // The chip may have been destroyed during the wait.
    if (renderer)
        renderer->SetSorting(Constants::DEFAULT_RENDER_LAYER, BottleOrder);
}

float AnimationAssistant::AngleDir(Vec3 forward, Vec3 target)
{
    const float angle = AngleBetween(forward, target);
    // The sign of Z tells the side: from (1, 0) to (0, 1) the angle is positive, to (0, -1)
    // negative, so a clockwise turn gives a negative angle.
    return glm::cross(forward, target).z < 0 ? -angle : angle;
}

} // namespace Match3Engine
