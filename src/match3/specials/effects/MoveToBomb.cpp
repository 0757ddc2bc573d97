/*
 * Draws a short-lived wavy beam between two scene objects with a LineRenderer. Create measures the
 * gap and makes the beam, and OnCreate picks its curves and sets up the line. Update then follows
 * both ends and runs Grow, then Bend alone, until the lifetime is over. If an end is lost,
 * FadeRoutine takes the beam away, while the clock in Update keeps running.
 */
#include "match3/specials/effects/MoveToBomb.h"

#include "engine/data/Random.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/board/content/ContentAssistant.h"

namespace Match3Engine {

using namespace engine;

namespace {

constexpr float GrowTime = 0.21f;
constexpr float LifeTime = 0.6f;
/// From this length on a beam has all its waves.
constexpr float FullWaveLength = 6;
constexpr float InvisibleAlpha = 0.01f;

} // namespace

ENGINE_TYPE(MoveToBomb, Component);

void MoveToBomb::Describe(TypeBuilder<MoveToBomb>& type)
{
    ENGINE_REQUIRED(type, lineCurveArray, factorCurveArray);
    ENGINE_FIELDS(type, start, end, bend, startColor, endColor, speed, minLength, fadeSpeed, moveSpeed, sortingLayer,
                  sortingOrder);
}

Ref<MoveToBomb> MoveToBomb::Create(Ref<SceneObject> start, Ref<SceneObject> end)
{
    // Both statics are set before the beam is made because OnCreate reads the distance; the ends
    // are assigned only afterwards, so OnCreate must not use them.
    isCreate = true;
    startToEnddistance = glm::distance(start->WorldPosition(), end->WorldPosition());
    const auto beam = ContentAssistant::main->GetItem<MoveToBomb>("MoveToBomb", start->WorldPosition());
    beam->start = start;
    beam->end = end;
    return beam;
}

void MoveToBomb::OnCreate()
{
    // A gap of 3 gives 0.5, and 6 or more gives 1.
    percentValue = std::min(startToEnddistance / FullWaveLength, 1.f);
    lineRandomIndex = Random::Range(0, static_cast<int>(lineCurveArray.size()));
    factorRandomIndex = Random::Range(0, static_cast<int>(factorCurveArray.size()));
    line = GetComponent<LineRenderer>();
    line->SetPointCount(bend);
    line->SetSorting(sortingLayer, sortingOrder);
    line->SetColors(startColor, endColor);
}

void MoveToBomb::Update()
{
    // This asks for a fade on every frame without an end; FadeRoutine lets only the first request
    // through.
    if (!start || !start->IsActive() || !end || !end->IsActive())
        Fade();
    // A fading beam keeps the last known ends, since the objects may be gone.
    if (!destroing) {
        a = start->WorldPosition();
        b = end->WorldPosition();
    }
    if (isCreate)
        timer += Time::Delta();

    // The clock passes 0.21 to 0.6, so calm reaches at most 0.39 and the phase shrinks to 61
    // percent of its value.
    if (timer > LifeTime)
        Destroy(Owner());
    else if (timer >= GrowTime)
        Bend(timer - GrowTime);
    else
        Grow();
}

void MoveToBomb::Grow()
{
    shift += Time::Delta() * speed;
    if (shift > 1)
        shift = Repeat(shift, 1);
    const Vec3 direction = b - a;
    distance = glm::length(direction) * shift / GrowTime;
    SetWorldPosition(a - Vec3(0, 0, 1));
    // The points run along local y, while atan2 measures from the x axis: a beam pointing straight
    // up has 90 degrees and needs no turn.
    Owner()->SetLocalAngle(glm::degrees(std::atan2(direction.y, direction.x)) - 90);
    Bend(0);
}

void MoveToBomb::Bend(float calm)
{
    const float width = Clamp01(distance / minLength);
    line->SetPointCount(bend);
    for (int j = 0; j < bend; ++j) {
        // With 10 points t goes from 0 to 1 in ninths; the max avoids dividing by zero for a
        // single point.
        const float t = static_cast<float>(j) / static_cast<float>(std::max(bend - 1, 1));
        const float phase = Repeat(Lerp(t * shift * moveSpeed * percentValue, 0.f, calm), 1);
        const float wave = lineCurveArray.at(lineRandomIndex).Evaluate(phase);
        const float factor = factorCurveArray.at(factorRandomIndex).Evaluate(phase) + 1;
        line->SetPoint(j, {width * wave * factor, t * distance, 0});
    }
}

Routine MoveToBomb::FadeRoutine()
{
    if (std::exchange(destroing, true))
        co_return;
    while (startColor.a > InvisibleAlpha) {
        // Both ends take their alpha from endColor, so a different startColor alpha is lost on the
        // first step.
        startColor.a = endColor.a = endColor.a - Time::Delta() * fadeSpeed;
        line->SetColors(startColor, endColor);
        co_await NextFrame();
    }
    Destroy(Owner());
}

} // namespace Match3Engine
