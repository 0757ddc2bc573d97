/*
 * Fits root canvases to the screen or to their camera, draws the object tree below a canvas, and
 * searches the same tree in reverse for what a pointer hits. The brush goes down the tree by
 * value, so restyling reaches an object and what is below it, but not its siblings. Both walks
 * leave out nested canvases that are disabled or sort for themselves. The latter get their own
 * `Draw`, which first collects the style of the objects above.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/EnabledSet.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EnabledComponents.h"

namespace engine {

namespace {

/// Whether a child is drawn and hit as a part of the canvas that its parent belongs to.
bool IsPartOfOuterCanvas(const SceneObject& child)
{
    if (!child.IsActive())
        return false;
    const Ref<Canvas> nested = child.GetComponent<Canvas>();
    return !nested || (nested->IsEnabled() && !nested->overrideSorting);
}

void Restyle(const SceneObject& object, DrawList& list, Brush& style)
{
    ForEachEnabled<UiComponent>(object, [&](UiComponent& component) { component.Restyle(list, style); });
}

// Goes up to the top before it restyles, so that styles add up from the outermost object inwards,
// as in `DrawTree`. `BeginChildren` is not called for these objects, so their masks do not apply.
void RestyleFromRoot(const SceneObject& object, DrawList& list, Brush& style)
{
    if (object.Parent())
        RestyleFromRoot(*object.Parent(), list, style);
    Restyle(object, list, style);
}

void DrawHostedRenderers(const SceneObject& object, DrawList& list, float opacity)
{
    ForEachEnabled<Renderer>(object, [&](Renderer& renderer) {
        // The canvas is itself a renderer on the object where the walk starts; without this test
        // its `Draw` would call itself endlessly.
        if (renderer.HostsRenderers() || renderer.NamesSortingLayer())
            return;
        list.SetOpacity(opacity);
        renderer.Draw(list);
        // Graphics carry their opacity in the brush, so what is left set here would fade them
        // twice.
        list.SetOpacity(1);
    });
}

void DrawTree(const SceneObject& object, DrawList& list, Brush style)
{
    // `Restyle` is handed the list and may change its transform; restoring it at the end keeps
    // that from the siblings.
    const Mat4 view = list.WorldToPixels();
    Restyle(object, list, style);
    // At zero opacity the whole branch is skipped, children included. `TopmostAt` does not look at
    // opacity, so such objects can still be hit.
    if (style.tint.a > 0) {
        ForEachEnabled<UiComponent>(object, [&](UiComponent& component) { component.Paint(list, style); });
        DrawHostedRenderers(object, list, style.tint.a);
        if (object.ChildCount() > 0) {
            // A mask pushed here is popped in `EndChildren`, so nothing between the two may return
            // early.
            ForEachEnabled<UiComponent>(object, [&](UiComponent& component) { component.BeginChildren(list); });
            for (const Ref<SceneObject>& child : object.ChildList())
                if (IsPartOfOuterCanvas(*child))
                    DrawTree(*child, list, style);
            ForEachEnabled<UiComponent>(object, [&](UiComponent& component) { component.EndChildren(list); });
        }
    }
    list.SetWorldToPixels(view);
}

SceneObject* TopmostAt(SceneObject& object, Vec3 point)
{
    // One component that refuses the point shuts out the object and everything below it, such as a
    // mask that the point lies outside of.
    if (AnyEnabled<UiComponent>(object, [&](UiComponent& component) { return !component.AdmitsPointer(point); }))
        return nullptr;
    // Later children are drawn over earlier ones, and children over their parent, so the search
    // runs from the last child back and tries the object itself at the end.
    for (size_t i = object.ChildList().size(); i-- > 0;) {
        SceneObject& child = *object.ChildList()[i];
        if (SceneObject* hit = IsPartOfOuterCanvas(child) ? TopmostAt(child, point) : nullptr)
            return hit;
    }
    return AnyEnabled<UiComponent>(object, [&](UiComponent& component) { return component.IsHit(point); }) ? &object
                                                                                                           : nullptr;
}

} // namespace

ENGINE_TYPE(Canvas, Renderer);

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    ENGINE_FIELDS(type, mode, camera, overrideSorting, planeDistance);
}

Canvas* Canvas::RootOf(const SceneObject& object)
{
    Canvas* root = nullptr;
    // Does not stop at the first canvas: each one found higher up replaces the last. Disabled
    // canvases count too.
    for (const SceneObject* above = &object; above; above = above->Parent().Get())
        if (Canvas* canvas = above->GetComponent<Canvas>().Get())
            root = canvas;
    return root;
}

void Canvas::FitAll()
{
    // A snapshot, because a resize handler may switch canvases on and off.
    const auto enabled = EnabledSet<Canvas>::All();
    for (Canvas* canvas : std::vector(enabled.begin(), enabled.end()))
        canvas->Fit();
}

void Canvas::SetMode(CanvasMode value)
{
    mode = value;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> value)
{
    camera = value;
    Fit();
}

const Canvas& Canvas::Root() const
{
    const Canvas* root = RootOf(*Owner());
    return root ? *root : *this;
}

const Camera* Canvas::ViewCamera() const
{
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay)
        return nullptr;
    // In `Camera` mode a missing camera stays null, which makes the canvas act as an overlay. In
    // `World` mode the main camera takes its place.
    return root.camera || root.mode == CanvasMode::Camera ? root.camera.Get() : Camera::Main().Get();
}

float Canvas::ScaleFactor() const
{
    const Ref<CanvasScaler> scaler = Root().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::Fit()
{
    // Nested canvases take their place from the root, and `World` ones keep the transform they
    // were given.
    if (mode == CanvasMode::World || !Owner()->IsActive() || &Root() != this)
        return;
    // At least one pixel, because the height is a divisor below.
    const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
    const float pixelsPerUnit = ScaleFactor();
    // For an overlay, a 1080 x 1920 screen at 0.5 pixels per unit gives a size of 2160 x 3840
    // units, centred at (540, 960) and scaled by 0.5.
    Pose pose{screen / pixelsPerUnit, Vec3(screen / 2.f, 0), Quat(1, 0, 0, 0), pixelsPerUnit};
    if (const Camera* viewer = ViewCamera()) {
        pose.rotation = viewer->Owner()->WorldRotation();
        pose.position = viewer->WorldPosition() + pose.rotation * Vec3(0, 0, planeDistance);
        // The view is twice `orthographicSize` high. With 5 and a canvas 3840 units high, a unit
        // is 10 / 3840 of a world unit, so the canvas just fills the view.
        pose.scale = 2 * viewer->orthographicSize / pose.size.y;
    }
    // Touching the transform makes the whole UI recompute its matrices.
    SceneObject& object = *Owner();
    // The object's real scale and position are compared as well, so a change made elsewhere is
    // undone by the next call. Position has a tolerance of a tenth of a UI unit.
    if (pose == fitted && object.LocalScale() == Vec3(pose.scale) &&
        glm::distance(object.WorldPosition(), pose.position) < pose.scale / 10)
        return;
    fitted = pose;
    RectTransform::Of(Owner()).SetSize(pose.size);
    object.SetLocalScale(Vec3(pose.scale));
    object.SetWorldRotation(pose.rotation);
    object.SetWorldPosition(pose.position);
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const
{
    const Camera* viewer = ViewCamera();
    if (!viewer)
        return Vec3(screenPoint, 0);
    // A screen point has no depth of its own, so it gets that of the canvas's position.
    return viewer->ScreenToWorldPoint(Vec3(screenPoint, viewer->WorldToScreenPoint(WorldPosition()).z));
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const
{
    const Camera* viewer = ViewCamera();
    return Vec2(viewer ? viewer->WorldToScreenPoint(worldPoint) : worldPoint);
}

SceneObject* Canvas::ObjectAt(Vec2 screenPoint) const
{
    // The search below starts at this object and would miss groups above it. Only groups are
    // asked, not masks, since a canvas that sorts for itself is not clipped by outer masks either.
    for (const SceneObject* above = Owner()->Parent().Get(); above; above = above->Parent().Get())
        if (AnyEnabled<CanvasGroup>(*above, [](CanvasGroup& group) { return !group.catchesPointer; }))
            return nullptr;
    return TopmostAt(*Owner(), ScreenToWorld(screenPoint));
}

void Canvas::Draw(DrawList& list)
{
    // Restyling from the root may change the transform before `DrawTree` saves it, so it is saved
    // here too.
    const Mat4 view = list.WorldToPixels();
    Brush style;
    if (const Ref<SceneObject> parent = Owner()->Parent())
        RestyleFromRoot(*parent, list, style);
    DrawTree(*Owner(), list, style);
    list.SetWorldToPixels(view);
}

bool Canvas::IsSeenBy(const Camera* viewer) const
{
    const Canvas& root = Root();
    // The outer canvas already draws this one in its own walk; accepting it here would draw it
    // twice.
    if (&root != this && !overrideSorting)
        return false;
    for (const SceneObject* above = Owner().Get(); above; above = above->Parent().Get())
        if (const Ref<Canvas> outer = above->GetComponent<Canvas>(); outer && !outer->IsEnabled())
            return false;
    // An overlay has a null view camera, so it is seen only when `viewer` is null.
    return root.mode == CanvasMode::World ? root.Renderer::IsSeenBy(viewer) : viewer == ViewCamera();
}

void Canvas::OnEnable()
{
    Renderer::OnEnable();
    EnabledSet<Canvas>::Add(*this);
    // Without a scaler it is probably a part of a window that is about to get its parent.
    if (GetComponent<CanvasScaler>())
        Fit();
}

void Canvas::OnDisable()
{
    EnabledSet<Canvas>::Remove(*this);
    Renderer::OnDisable();
}

} // namespace engine
