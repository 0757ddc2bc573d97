#pragma once

#include <array>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace engine {

/// Common anchors: the nine points of the parent, all of it, or a band across it that stretches along one axis.
ENGINE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch, StretchTop,
            StretchX, StretchBottom, StretchLeft, StretchY, StretchRight);

/// A rectangle that hangs on anchors in its parent's rectangle. The object's local position is its pivot: setting
/// either updates the other, and all rectangles below, at once. A parent without a rectangle counts as a point.
class RectTransform final : public Component, public Placement {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The object's rectangle; null if it has none.
    static RectTransform* Find(const SceneObject& object) { return static_cast<RectTransform*>(object.GetPlacement()); }
    /// The object's rectangle, added where the object stands if it has none.
    static RectTransform& Of(Ref<SceneObject> object);
    RectTransform* ParentRect() const;

    /// Anchors and the pivot are shares of the parent's and of the own size, from the bottom-left.
    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Anchor preset);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition.x, y}); }
    /// How much larger it is than the space between its anchors; with the anchors together, its size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// Its real size, whatever the anchors.
    Vec2 Size() const { return rect.Size(); }
    float Width() const { return rect.width; }
    float Height() const { return rect.height; }
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Swaps x and y of the anchors, the pivot, the position and the size.
    void FlipAxes();

    /// In the object's own space.
    const Rect& LocalRect() const { return rect; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    bool ContainsWorldPoint(Vec3 point, const Padding& padding = {}) const;
    /// Unlike the object's own conversion, it works with a z scale of 0.
    Vec2 WorldToLocal(Vec3 point) const;
    /// Both go through its canvas; without one, world space counts as screen pixels.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    Vec2 ScreenCenter() const { return LocalToScreen(rect.Center()); }

    void OnAttached() override;
    void OnMoved() override;
    void OnParentChanged(Keep keep) override;

    /// Its size or pivot changed.
    Event<> onResized;

private:
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    Padding Margin() const;
    void SetMargin(const Padding& margin);
    void Refresh();
    void AnnounceResize();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Rect rect;
};

} // namespace engine
