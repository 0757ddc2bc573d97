#pragma once

#include "engine/base/Event.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Lets the player drag and fling `content` behind a viewport; by default, its first child behind its own rectangle. It
/// catches pointers all over the viewport, but does not cut the content: give the viewport a `RectMask`.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// (0, 0) shows the content's bottom-left and (1, 1) its top-right.
    Vec2 NormalizedPosition() const;
    /// Both settle pending layout first, and stop any movement.
    void SetHorizontalPosition(float share) { ScrollTo(AxisX, share); }
    void SetVerticalPosition(float share) { ScrollTo(AxisY, share); }
    /// In UI units per second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vec2(0); }

    bool IsHit(Vec3 worldPoint) const override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(const PointerEvent& pointer) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// The content can be pulled past its ends and springs back.
    bool elastic = true;
    bool inertia = true;
    /// Their values are the normalized position, so a vertical bar grows "Up".
    Ref<Scrollbar> horizontalBar;
    Ref<Scrollbar> verticalBar;
    /// A bar is hidden while its content fits the viewport, so that a short list shows none.
    bool hideBarsThatFit = false;
    /// Tells the normalized position.
    Event<Vec2> onScrolled;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The anchored positions between which the content covers the viewport.
    struct Range {
        Vec2 low, high;

        Vec2 Clamp(Vec2 position) const { return glm::clamp(position, low, high); }
        bool operator==(const Range&) const = default;
    };

    RectTransform& View() const;
    bool Scrolls(Axis axis) const { return axis == AxisX ? horizontal : vertical; }
    Range Travel() const;
    void MoveContent(Vec2 position);
    void ScrollTo(Axis axis, float share);
    void Glide(float seconds);
    void Announce();

    Vec2 velocity{0};
    bool dragging = false;
    /// The content's position minus the pointer's, while dragging.
    Vec2 grip{0};
    Vec2 lastPosition{0};
    /// Starts as an impossible range, so that the bars are set even when there is nothing to scroll.
    Range lastTravel{Vec2(1), Vec2(-1)};
    /// Where gliding last left the content unmoved.
    std::optional<Vec2> restPosition;
};

} // namespace engine
