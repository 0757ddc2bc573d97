/*
 * Redraws a jittering curve between two objects in each frame, and also offers factories that
 * spawn a `SmoothLightning` instead. `OnStart` prepares the line and its offsets; `Update` follows
 * the ends, renews the offsets from time to time and smooths the points into a curve. The offsets
 * are kept apart from the points, so the curve moves with its ends between two jumps.
 */
#include "match3/specials/effects/beams/SmoothLightning1.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/data/Random.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/board/Constants.h"
#include "match3/board/Utils.h"
#include "match3/specials/effects/BoardEffects.h"
#include "match3/specials/effects/beams/SmoothLightning.h"

namespace Match3Engine {

using namespace engine;

ENGINE_TYPE(SmoothLightning1, TetheredLine);

void SmoothLightning1::Describe(TypeBuilder<SmoothLightning1>& type)
{
    ENGINE_FIELDS(type, smoothness, bend, setColors, frequency);
}

Ref<SmoothLightning> SmoothLightning1::Create(int bend, Ref<SceneObject> start, Ref<SceneObject> end)
{
    const auto beam =
        BoardEffects::Spawn(Constants::SMOOTH_LIGHTNING, start->WorldPosition())->GetComponent<SmoothLightning>();
    beam->start = start;
    beam->end = end;
    beam->bend = bend;
    return beam;
}

Ref<SmoothLightning> SmoothLightning1::Create(int bend, Ref<SceneObject> start, Ref<SceneObject> end, Color color)
{
    return Create(bend, start, end, color, color);
}

Ref<SmoothLightning> SmoothLightning1::Create(int bend, Ref<SceneObject> start, Ref<SceneObject> end, Color startColor,
                                              Color endColor)
{
    const Ref<SmoothLightning> beam = Create(bend, start, end);
    beam->setColors = true;
    beam->startColor = startColor;
    beam->endColor = endColor;
    return beam;
}

void SmoothLightning1::OnStart()
{
    FindLine();
    // The offsets are sized here once, while `Update` divides by `bend + 1`, so a later change of
    // `bend` would space the points unevenly.
    bendPoint.assign(bend, Vec3(0));
    if (setColors)
        line->SetColors(startColor, endColor);
}

void SmoothLightning1::Update()
{
    constexpr float JumpShare = 0.1f;
    FollowEnds();
    distance = glm::distance(a, b);
    // At a frequency of 3 the offsets last a third of a second. The start value of `lastTime` lies
    // far enough back for the first frame to jump.
    if (Time::Now() > lastTime + 1 / frequency) {
        lastTime = Time::Now();
        const float reach = distance * JumpShare;
        for (Vec3& offset : bendPoint)
            offset = {Random::Range(-reach, reach), Random::Range(-reach, reach), 0};
    }

    points.assign(1, a);
    // The size of the list serves as the index of the next point: with a `bend` of 2 it is 1 and
    // then 2, which puts the points at 1/3 and 2/3 of the way.
    for (const Vec3& offset : bendPoint)
        points.push_back(Mix(a, b, static_cast<float>(points.size()) / static_cast<float>(bend + 1)) + offset);
    points.push_back(b);
    line->points = Utils::MakeSmoothCurve(points, smoothness);
    // It stops just short of its end.
    line->SetPointCount(line->PointCount() - 1);
}

Routine SmoothLightning1::FadeOut()
{
    const auto clips = GetComponent<ClipPlayer>();
    // Without a player the fade ends at once, and `FadeAndDestroy` goes on to remove the object.
    if (!clips)
        co_return;
    clips->Play("LightningFadeOut");
    co_await While([clips] { return clips->IsPlaying(); });
}

} // namespace Match3Engine
