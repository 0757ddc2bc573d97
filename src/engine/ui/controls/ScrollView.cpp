/*
 * Moves `content` behind its view by drag, wheel, bars and momentum. Travel() finds the two
 * anchored positions at which the content meets the view's ends, and the other methods measure
 * against them. Pointer events place the content at once; LateUpdate() then tracks the finger's
 * speed during a drag, or lets Glide() move the content after it. Announce() comes last and tells
 * the bars and listeners. It sets the bars silently, so a bar that moved the content is not called
 * back.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

/// The share of its speed that a fling keeps after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
// In UI units per second; a slower fling stops.
constexpr float RestSpeed = 5;
/// How fast a pull past the end closes, per second.
constexpr float SpringRate = 18;
// In UI units. The spring only creeps towards the end, so this close to it the content jumps
// there.
constexpr float RestDistance = 0.1f;
/// The share of the finger's way that the content follows at the start of such a pull.
constexpr float PullGive = 0.55f;
/// How fast the fling speed takes on the finger's, per second.
constexpr float SpeedTracking = 20;
constexpr float WheelStep = 120;
// A share of the bar. Content of 5000 in a view of 100 would otherwise get a handle of 0.02.
constexpr float MinHandleSize = 0.08f;
/// Content that outgrows its view by less than this still fits it.
constexpr float FitSlack = 0.5f;

/// Grows ever more slowly, and never beyond the view's size.
float Resist(float pull, float viewSize)
{
    // In a view of 100, a pull of 100 gives 55 / 1.55, about 35. A view without size counts as 1,
    // which avoids a division by zero.
    return pull * PullGive / (1 + std::abs(pull) * PullGive / std::max(viewSize, 1.f));
}

} // namespace

ENGINE_TYPE(ScrollView, Component);

void ScrollView::Describe(TypeBuilder<ScrollView>& type)
{
    ENGINE_FIELDS(type, content, viewport, horizontal, vertical, elastic, inertia, horizontalBar, verticalBar,
                  hideBarsThatFit, onScrolled);
}

void ScrollView::OnCreate()
{
    if (!content && Owner()->ChildCount() > 0)
        content = &RectTransform::Of(Owner()->Child(0));
    if (horizontalBar)
        horizontalBar->onValueChanged.Add(this, &ScrollView::SetHorizontalPosition);
    if (verticalBar)
        verticalBar->onValueChanged.Add(this, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisable()
{
    // Left set, this would make AcceptsDrag() refuse the next drag and keep LateUpdate() from
    // gliding.
    dragging = false;
    StopMovement();
}

RectTransform& ScrollView::View() const
{
    if (viewport)
        return *viewport;
    return content && content->ParentRect() ? *content->ParentRect() : Rectangle();
}

// Needs `content`, so callers check it first. Content of 300 in a view of 100 overflows by 200:
// `low` is then 200 less than `high`.
ScrollView::Range ScrollView::Travel() const
{
    const RectTransform& view = View();
    const Vec2 scale(content->Owner()->LocalScale());
    const Vec2 pivot = content->ParentRect() == &view ? Vec2(content->Owner()->LocalPosition())
                                                      : view.WorldToLocal(content->WorldPosition());
    const Vec2 overflow = content->Size() * scale - view.Size();
    // The anchored position that puts the scaled content's lower left corner on the view's: the
    // present one plus the gap between the corners.
    const Vec2 flush =
        content->AnchoredPosition() + view.LocalRect().Min() - (pivot + content->LocalRect().Min() * scale);
    // Content that is smaller than the view rests towards its pivot.
    const Vec2 high = flush + glm::max(-overflow, Vec2(0)) * content->Pivot();
    // Content that fits has no overflow, so both ends are the same and it cannot scroll.
    return {high - glm::max(overflow, Vec2(0)), high};
}

Vec2 ScrollView::NormalizedPosition() const
{
    if (!content)
        return Vec2(0);
    const Range travel = Travel();
    const Vec2 position = content->AnchoredPosition();
    // `high` counts as 0, since the content has to move down to show its top.
    return {InverseLerp(travel.high.x, travel.low.x, position.x), InverseLerp(travel.high.y, travel.low.y, position.y)};
}

void ScrollView::ScrollTo(Axis axis, float share)
{
    if (!content)
        return;
    Layout::Flush();
    const Range travel = Travel();
    Vec2 position = content->AnchoredPosition();
    position[axis] = Lerp(travel.high[axis], travel.low[axis], share);
    // Not through MoveContent(), so this also works along an axis that the player cannot scroll.
    content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollView::MoveContent(Vec2 position)
{
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
}

bool ScrollView::IsHit(Vec3 worldPoint) const
{
    return View().ContainsWorldPoint(worldPoint);
}

bool ScrollView::AcceptsDrag(Vec2 direction) const
{
    // The longer part of the movement decides, and a tie counts as vertical. A vertical list thus
    // refuses a sideways drag.
    const Vec2 way = glm::abs(direction);
    return content && !dragging && Scrolls(way.x > way.y ? AxisX : AxisY);
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer)
{
    dragging = true;
    StopMovement();
    // Taken from where the pointer was before its latest step, so that OnDrag() still makes up for
    // that step.
    if (content)
        grip = content->AnchoredPosition() - View().ScreenToLocal(pointer.position - pointer.delta);
}

void ScrollView::OnDrag(const PointerEvent& pointer)
{
    if (!dragging || !content)
        return;
    const Vec2 wanted = grip + View().ScreenToLocal(pointer.position);
    const Vec2 allowed = Travel().Clamp(wanted);
    const Vec2 pull = elastic ? wanted - allowed : Vec2(0);
    MoveContent(allowed + Vec2(Resist(pull.x, View().Width()), Resist(pull.y, View().Height())));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    // The velocity stays, and Glide() carries it on as the fling.
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& pointer)
{
    if (!content)
        return;
    // Where only horizontal scrolling is on, turning the wheel up or down moves the content
    // sideways.
    const Vec2 way = vertical ? -pointer.wheel : Vec2(pointer.wheel.y - pointer.wheel.x, 0);
    MoveContent(Travel().Clamp(content->AnchoredPosition() + way * WheelStep));
    StopMovement();
}

void ScrollView::LateUpdate()
{
    if (!content)
        return;
    const float seconds = Time::UnscaledDelta();
    const Vec2 position = content->AnchoredPosition();
    // A position past an end never becomes `restPosition`, so the spring still runs when a finger
    // has let go there without speed.
    if (!dragging && velocity == Vec2(0) && position == lastPosition && position == restPosition &&
        Travel() == lastTravel)
        return;

    // Rows added in this frame count towards the ends.
    Layout::Flush();
    // During a drag, `lastPosition` is still that of the previous frame, because Announce() runs
    // later. A frame of 0.02 seconds closes 20 * 0.02 = 0.4 of the gap to the finger's speed.
    if (!dragging)
        Glide(seconds);
    else if (inertia)
        velocity = Lerp(velocity, (position - lastPosition) / seconds, SpeedTracking * seconds);
    if (!dragging && content->AnchoredPosition() == position)
        restPosition = position;
    Announce();
}

void ScrollView::Glide(float seconds)
{
    const Range travel = Travel();
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {AxisX, AxisY}) {
        float& speed = velocity[axis];
        const float end = travel.Clamp(position)[axis];
        const float overshoot = position[axis] - end;
        if (std::abs(overshoot) > RestDistance) {
            // A critically damped spring.
            const float decay = std::exp(-SpringRate * seconds);
            // From rest 10 past the end, 0.1 seconds give a push of 18 and a decay of 0.165, which
            // leaves 28 * 0.165, about 4.6.
            const float push = (speed + SpringRate * overshoot) * seconds;
            position[axis] = end + (overshoot + push) * decay;
            speed = (speed - SpringRate * push) * decay;
        } else {
            speed = inertia && std::abs(speed) > RestSpeed ? speed * std::pow(SpeedKeptPerSecond, seconds) : 0;
            position[axis] = end + speed * seconds;
        }
        // Elastic content may fly past an end, and the spring fetches it back in later frames.
        // Other content stops there.
        if (const float allowed = travel.Clamp(position)[axis];
            !Scrolls(axis) || (!elastic && allowed != position[axis])) {
            position[axis] = allowed;
            speed = 0;
        }
    }
    MoveContent(position);
}

void ScrollView::Announce()
{
    const Vec2 position = content->AnchoredPosition();
    if (position == lastPosition && Travel() == lastTravel)
        return;
    // Stored before the listeners are told, so that the next LateUpdate() notices if one of them
    // moves the content.
    lastPosition = position;
    lastTravel = Travel();

    const Vec2 shares = NormalizedPosition();
    const Vec2 view = glm::max(View().Size(), Vec2(1));
    // A view of 100 with 300 to travel shows 100 / 400, a quarter.
    const Vec2 visible = view / (view + lastTravel.high - lastTravel.low);
    for (const Axis axis : {AxisX, AxisY}) {
        if (const Ref<Scrollbar> bar = axis == AxisX ? horizontalBar : verticalBar) {
            if (hideBarsThatFit)
                bar->Owner()->SetActive(lastTravel.high[axis] - lastTravel.low[axis] > FitSlack);
            bar->SetHandleSize(std::max(visible[axis], MinHandleSize));
            bar->SetValueSilently(shares[axis]);
        }
    }
    onScrolled.Raise(shares);
}

} // namespace engine
