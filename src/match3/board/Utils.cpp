/*
 * Turns sides into unit offsets and back, so that mirroring or splitting a side is plain
 * arithmetic, and adds coroutine waits, small sprite and string helpers and a Bezier sampler. The
 * sampler sizes its output in Resize, but the sampled points are current only after Update.
 */
#include "match3/board/Utils.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Time.h"

namespace Match3Engine::Utils {

using namespace engine;

int SideOffsetX(Side s)
{
    return (s == Side::Right || s == Side::TopRight || s == Side::BottomRight) -
           (s == Side::Left || s == Side::TopLeft || s == Side::BottomLeft);
}
int SideOffsetY(Side s)
{
    return (s == Side::Top || s == Side::TopRight || s == Side::TopLeft) -
           (s == Side::Bottom || s == Side::BottomRight || s == Side::BottomLeft);
}

namespace {

Side SideAt(int x, int y)
{
    // An offset of (0, 0) has no entry in `allSides`, so Null, the line sides and the horizontal
    // part of Top all come out as Null.
    const auto found = std::ranges::find(allSides, Position{x, y}, SideOffset);
    return found != allSides.end() ? *found : Side::Null;
}

} // namespace

Side MirrorSide(Side s)
{
    return SideAt(-SideOffsetX(s), -SideOffsetY(s));
}
Side SideHorizontal(Side s)
{
    return SideAt(SideOffsetX(s), 0);
}
Side SideVertical(Side s)
{
    return SideAt(0, SideOffsetY(s));
}

Vec2 Rotate2DVec(Vec2 vec, float angle)
{
    const float cosine = std::cos(glm::radians(angle));
    const float sine = std::sin(glm::radians(angle));
    return {cosine * vec.x - sine * vec.y, sine * vec.x + cosine * vec.y};
}

Vec3 Rotate2DVec(Vec3 vec, float angle)
{
    return Vec3(Rotate2DVec(Vec2(vec), angle), 0);
}

std::string StringReplaceAt(std::string value, int index, char newchar)
{
    if (index < std::ssize(value))
        value.at(index) = newchar;
    return value;
}

Ref<SpriteRenderer> CreateChildSprite(Ref<SceneObject> parent, std::string name, int order)
{
    const Ref<SceneObject> child = SceneObject::Create(std::move(name), parent);
    child->SetLayer(parent->Layer());
    const Ref<SpriteRenderer> renderer = child->AddComponent<SpriteRenderer>();
    renderer->SetSortingOrder(order);
    return renderer;
}

std::string GetCurrAnimationName(Ref<ClipPlayer> animation)
{
    return animation->PlayingClip();
}

Routine WaitForSeconds(float delay)
{
    return WaitFor([] { return true; }, delay);
}

Routine WaitFor(std::function<bool()> condition, float delay)
{
    // With a delay of 0.5 and frames of 0.2, `held` goes 0.2, 0.4, 0.6 and the wait ends after
    // three frames; one failed check sets it back to 0.
    for (float held = 0; held <= delay;) {
        held = condition() ? held + Time::Delta() : 0;
        co_await NextFrame();
    }
}

SmoothCurve::SmoothCurve(std::vector<Vec3> points, float smoothness)
    : _smoothness(smoothness), _arrayToCurve(std::move(points))
{
    Resize();
}

void SmoothCurve::SetSmoothness(float value)
{
    _smoothness = std::max(value, 1.f);
    Resize();
}

void SmoothCurve::SetArrayToCurve(std::vector<Vec3> points)
{
    _arrayToCurve = std::move(points);
    Resize();
}

void SmoothCurve::Resize()
{
    pointsLength = static_cast<int>(_arrayToCurve.size());
    // The index of the last sample: 3 control points at smoothness 2 give 5, so six samples. No
    // points give -1 and an empty curve.
    curvedLength = pointsLength * std::max(RoundToInt(_smoothness), 0) - 1;
    _curvedPoints.resize(curvedLength + 1);
}

void SmoothCurve::Update()
{
    Resize();
    for (int i = 0; i <= curvedLength; ++i) {
        const float t = InverseLerp(0, static_cast<float>(curvedLength), static_cast<float>(i));
        // The blending below overwrites this scratch copy, so each sample reloads it.
        _points = _arrayToCurve;
        // De Casteljau's scheme: each pass blends neighbours and leaves one point fewer, until
        // `_points[0]` lies on the curve at `t`.
        for (int k = pointsLength - 1; k > 0; --k)
            for (int j = 0; j < k; ++j)
                _points[j] = (1 - t) * _points[j] + t * _points[j + 1];
        _curvedPoints[i] = _points[0];
    }
}

std::vector<Vec3> MakeSmoothCurve(std::vector<Vec3> points, float smoothness)
{
    SmoothCurve curve(std::move(points), std::max(smoothness, 1.f));
    curve.Update();
    return curve.curvedPoints();
}

} // namespace Match3Engine::Utils
