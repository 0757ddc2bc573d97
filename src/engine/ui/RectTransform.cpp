/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and the object's
 * local position. Setters store their values and end in Refresh, which works both out from the
 * parent's rectangle. If the rectangle changed, AnnounceResize refreshes the child rectangles, and
 * so on down the tree. A move of the object itself goes the other way: OnMoved derives the
 * anchored position from where the object now stands.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

namespace {

/// The point of the object's x-y plane nearest to a world point; none if the object is scaled to nothing.
std::optional<Vec2> OntoPlane(const SceneObject& object, Vec3 point)
{
    const Mat4& matrix = object.WorldMatrix();
    const Vec3 x(matrix[0]), y(matrix[1]);
    const Vec3 offset = point - Vec3(matrix[3]);
    // Solves for the point from the x and y axes alone instead of inverting the whole matrix, so a
    // z scale of 0 does no harm. The mixed products keep the result right when the axes are not
    // perpendicular.
    const glm::mat2 products(glm::dot(x, x), glm::dot(x, y), glm::dot(x, y), glm::dot(y, y));
    // The determinant is 0 when an axis has no length or both lie on one line; there is no plane
    // to solve for then.
    if (glm::determinant(products) < std::numeric_limits<float>::min())
        return std::nullopt;
    return glm::inverse(products) * Vec2(glm::dot(x, offset), glm::dot(y, offset));
}

/// A pivot as a template writes it: the name of an `Alignment`, or two shares.
struct PivotSetting {
    Vec2 share;
};

} // namespace

template <>
struct Codec<PivotSetting> {
    static void Read(PivotSetting& pivot, const Json& json, ReadContext& context)
    {
        // Anything but a string is read as two shares; a string is an `Alignment` name, turned
        // into the shares of its point.
        if (!json.IsString())
            return Codec<Vec2>::Read(pivot.share, json, context);
        Alignment point = Alignment::Center;
        Codec<Alignment>::Read(point, json, context);
        pivot.share = PointOf(point);
    }
    static Json Write(const PivotSetting& pivot) { return Codec<Vec2>::Write(pivot.share); }
};

ENGINE_TYPE(RectTransform, Component);

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    using Self = RectTransform;
    // `anchor` and `margin` set the same fields as the properties do, in another form. The getter
    // of `anchor` gives a fixed preset, whatever the anchors are.
    type.Alias(
            "anchor", [](Self&) { return Anchor::Center; }, &Self::SetAnchor)
        .Property("anchorMin", &Self::AnchorMin, &Self::SetAnchorMin)
        .Property("anchorMax", &Self::AnchorMax, &Self::SetAnchorMax)
        .Property(
            "pivot", [](Self& self) { return PivotSetting{self.pivot}; },
            [](Self& self, PivotSetting value) { self.SetPivot(value.share); })
        .Property("size", &Self::SizeDelta, &Self::SetSizeDelta)
        .Property("position", &Self::AnchoredPosition, &Self::SetAnchoredPosition)
        .Alias("margin", &Self::Margin, &Self::SetMargin);
}

RectTransform& RectTransform::Of(Ref<SceneObject> object)
{
    RectTransform* existing = Find(*object);
    return existing ? *existing : *object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const
{
    const SceneObject* parent = Owner()->Parent().Get();
    return parent ? Find(*parent) : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetAnchor(Anchor preset)
{
    constexpr int stretch = static_cast<int>(Anchor::Stretch);
    // Rows follow the enum from `Stretch` on, and the presets before it share their numbers with
    // `Alignment`, so the orders must stay in step. `StretchTop` is row 1, {0, 1, 1, 0}: from (0,
    // 1) to (1, 1), the full width at the top edge.
    constexpr Rect stretched[] = {{0, 0, 1, 1}, {0, 1, 1, 0},    {0, 0.5f, 1, 0}, {0, 0, 1, 0},
                                  {0, 0, 0, 1}, {0.5f, 0, 0, 1}, {1, 0, 0, 1}};
    const int index = static_cast<int>(preset);
    if (index < stretch)
        SetAnchors(PointOf(Alignment(index)), PointOf(Alignment(index)));
    else if (index - stretch < std::ssize(stretched))
        SetAnchors(stretched[index - stretch].Min(), stretched[index - stretch].Max());
}

void RectTransform::SetPivot(Vec2 value)
{
    pivot = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetSize(Vec2 size)
{
    // The delta is what the anchors don't already span: for a width of 300 in a parent 400 wide,
    // with anchors at 0 and 0.5, it is 300 - 200 = 100.
    SetSizeDelta(size - ParentArea().Size() * (anchorMax - anchorMin));
}

void RectTransform::SetSize(Axis axis, float size)
{
    sizeDelta[axis] = size - ParentArea().Size()[axis] * (anchorMax - anchorMin)[axis];
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    sizeDelta = max - min;
    // Needs the new size delta. Offsets of 10 and 110 with a pivot of 0.5 give a size delta of 100
    // and a position of 60.
    anchoredPosition = min + sizeDelta * pivot;
    Refresh();
}

Padding RectTransform::Margin() const
{
    // The upper offsets change sign so that a positive margin is an inset on each side: an upper
    // offset of (-20, -10) reads as 20 on the right and 10 at the top.
    return {OffsetMin().x, OffsetMin().y, -OffsetMax().x, -OffsetMax().y};
}

void RectTransform::SetMargin(const Padding& margin)
{
    // Along an axis that doesn't stretch, size and position stay as they are.
    const auto stretches = glm::notEqual(anchorMin, anchorMax);
    SetOffsets(glm::mix(OffsetMin(), Vec2(margin.left, margin.bottom), stretches),
               glm::mix(OffsetMax(), -Vec2(margin.right, margin.top), stretches));
}

void RectTransform::FlipAxes()
{
    for (Vec2* value : {&anchorMin, &anchorMax, &pivot, &anchoredPosition, &sizeDelta})
        std::swap(value->x, value->y);
    Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    const auto corner = [this](float x, float y) {
        return Owner()->LocalToWorld(Vec3(rect.Min() + rect.Size() * Vec2(x, y), 0));
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

bool RectTransform::ContainsWorldPoint(Vec3 point, const Padding& padding) const
{
    const std::optional<Vec2> local = OntoPlane(*Owner(), point);
    return local && padding.Shrink(rect).Contains(*local);
}

Vec2 RectTransform::WorldToLocal(Vec3 point) const
{
    // An object scaled to nothing gives (0, 0), which is its pivot.
    return OntoPlane(*Owner(), point).value_or(Vec2(0));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    const Canvas* canvas = Canvas::RootOf(*Owner());
    return WorldToLocal(canvas ? canvas->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0));
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const
{
    const Canvas* canvas = Canvas::RootOf(*Owner());
    const Vec3 world = Owner()->LocalToWorld(Vec3(localPoint, 0));
    return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

void RectTransform::OnAttached()
{
    // From here on, `Find` returns this rectangle for the object.
    Owner()->SetPlacement(this);
    OnMoved();
}

void RectTransform::OnMoved()
{
    // The reverse of the sum in Refresh. Neither the size nor the children's layout depends on the
    // position, so nothing needs a refresh.
    anchoredPosition = Vec2(Owner()->LocalPosition()) - AnchorPoint();
}

void RectTransform::OnParentChanged(Keep keep)
{
    // To keep its place in the world, the object's local position leads and the anchored position
    // follows. Otherwise the anchored position stands, and Refresh moves the object to suit the
    // new parent.
    if (keep == Keep::World)
        OnMoved();
    Refresh();
}

Rect RectTransform::ParentArea() const
{
    const RectTransform* parent = ParentRect();
    return parent ? parent->rect : Rect{};
}

Vec2 RectTransform::AnchorPoint() const
{
    const Rect area = ParentArea();
    // The pivot also picks the point between the anchors: in a parent from -200 to 200, anchors 0
    // and 1 with a pivot of 0.5 give -200 + 400 * 0.5 = 0.
    return area.Min() + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Refresh()
{
    SceneObject& object = *Owner();
    // Layout is flat, so the object's own z is kept. The move comes before the resize, so that
    // resize hooks find the object in its new place.
    const Vec3 position(AnchorPoint() + anchoredPosition, object.LocalPosition().z);
    if (position != object.LocalPosition())
        object.Place(position);

    const Vec2 size = ParentArea().Size() * (anchorMax - anchorMin) + sizeDelta;
    // The pivot is the origin of local space: a width of 100 with a pivot of 0.25 runs from -25 to
    // 75.
    const Rect fresh{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // A mere move ends here, because children hang on the rectangle and not on the position.
    if (std::exchange(rect, fresh) != fresh)
        AnnounceResize();
}

void RectTransform::AnnounceResize()
{
    SceneObject& object = *Owner();
    for (const Ref<SceneObject>& child : object.Children()) {
        if (RectTransform* childRect = child ? Find(*child) : nullptr) {
            // Goes further down only if the child's own rectangle changes, as it may not with its
            // anchors together.
            childRect->Refresh();
            Layout::MarkParentResized(*child);
        }
    }
    Layout::MarkDirty(object);
    // Comes after the children's refresh, so that hooks and listeners see the rectangles below
    // already up to date.
    ForEachEnabled<UiComponent>(object, [](UiComponent& component) { component.OnResized(); });
    onResized.Raise();
}

} // namespace engine
