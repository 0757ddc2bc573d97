/*
 * Shapes a beam from two curves picked at random, one for the wave and one for its strength.
 * `Prepare` has to run first, as it picks the curves and finds the line; `Advance` then drives
 * each frame through growth and wiggling. Both phases end in `Bend`, which rebuilds the points in
 * the line's own space, while `Stretch` alone sets its length, place and angle.
 */
#include "match3/specials/effects/beams/WavyLine.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/specials/effects/BoardEffects.h"

namespace Match3Engine {

using namespace engine;

namespace {

constexpr float GrowTime = 0.21f;
constexpr float WiggleEnd = 0.6f;
/// From this length on a beam has all its waves.
constexpr float FullWaveLength = 6;
constexpr float InvisibleAlpha = 0.01f;

} // namespace

ENGINE_TYPE(WavyLine, TetheredLine);

void WavyLine::Describe(TypeBuilder<WavyLine>& type)
{
    ENGINE_REQUIRED(type, lineCurveArray, factorCurveArray);
    ENGINE_FIELDS(type, bend, speed, minLength, fadeSpeed, moveSpeed);
}

void WavyLine::Prepare(float length, int (*draw)(int, int))
{
    // A beam of length 3 gets 0.5, and one of 6 or more gets 1.
    percentValue = std::min(length / FullWaveLength, 1.f);
    // The order of the two draws matters with a seeded source: swapping them would change which
    // curves a given seed yields.
    lineRandomIndex = draw(0, static_cast<int>(lineCurveArray.size()));
    factorRandomIndex = draw(0, static_cast<int>(factorCurveArray.size()));
    FindLine();
    bendPoint.assign(std::max(bend, 0), Vec3(0));
    line->points = bendPoint;
    line->SetColors(startColor, endColor);
}

bool WavyLine::Advance(bool clockRuns)
{
    FollowEnds();
    width = Clamp01(distance / minLength);
    if (clockRuns)
        timer += Time::Delta();
    if (timer > WiggleEnd)
        return false;
    if (timer >= GrowTime)
        Bend(timer - GrowTime);
    else
        Stretch(1);
    return true;
}

void WavyLine::Stretch(float direction)
{
    shift = std::max(shift + direction * Time::Delta() * speed, 0.f);
    if (shift > 1)
        shift = Repeat(shift, 1);
    // With a speed of 1, `shift` is 0.21 after 0.21 seconds, so the beam has its whole length just
    // as the growth ends.
    distance = glm::distance(a, b) * shift / GrowTime;
    const Vec3 toEnd = b - a;
    // `atan2` measures from the x axis but the line runs along its own y axis, hence the 90
    // degrees: a target straight above gives 0.
    angleZ = glm::degrees(std::atan2(toEnd.y, toEnd.x)) - 90;
    SetWorldPosition(a - Vec3(0, 0, 1));
    const Vec3 euler = Owner()->LocalEuler();
    Owner()->SetLocalEuler({euler.x, euler.y, angleZ});
    Bend(0);
}

void WavyLine::Bend(float calm)
{
    // A maker may have asked for more points than the line was made with.
    bendPoint.resize(std::max(bend, 0));
    for (int j = 0; j < bend; ++j) {
        // The points spread evenly from 0 to 1. The lower bound of 1 avoids a division by zero
        // when there is a single point.
        const float t = static_cast<float>(j) / static_cast<float>(std::max(bend - 1, 1));
        // While it wiggles, `calm` rises from 0 to at most 0.39, which is 0.6 less 0.21. This
        // moves the phase although `shift` stays as the growth left it.
        const float phase = Repeat(Lerp(t * shift * moveSpeed * percentValue, 0.f, calm), 1);
        const float wave = lineCurveArray.at(lineRandomIndex).Evaluate(phase);
        const float factor = factorCurveArray.at(factorRandomIndex).Evaluate(phase) + 1;
        bendPoint[j] = {width * wave * factor, t * distance, 0};
    }
    line->points = bendPoint;
}

Routine WavyLine::FadeOut()
{
    while (startColor.a > InvisibleAlpha) {
        // Both colours take the alpha of the end colour, so testing the start colour is enough to
        // stop the loop.
        startColor.a = endColor.a = endColor.a - Time::Delta() * fadeSpeed;
        line->SetColors(startColor, endColor);
        co_await NextFrame();
    }
}

} // namespace Match3Engine
