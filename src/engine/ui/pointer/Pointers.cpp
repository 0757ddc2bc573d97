/*
 * Feeds the frame's touches to one `Gesture` per finger and sends the wheel to whatever lies under
 * the mouse. `Process` runs as a hook in the input phase: it ends lost gestures, fits the
 * canvases, follows each touch and handles the wheel last. Hit tests ask the UI first and
 * colliders after it. The switch, the selection and the running gestures are state of this file,
 * which the static functions of `Pointers` share.
 */
#include "engine/ui/pointer/Pointers.h"

#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/ColliderRaycaster.h"
#include "engine/ui/pointer/Dispatch.h"
#include "engine/ui/pointer/Gesture.h"

namespace engine {

namespace {

bool enabled = true;
Ref<SceneObject> selected;
std::vector<Gesture> gestures;

std::vector<Ref<Camera>> CamerasFrontToBack()
{
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::reverse(cameras.begin(), cameras.end());
    return cameras;
}

// Goes from the last renderer to the first, so the topmost hit wins. The static cast relies on
// `HostsRenderers` being true for canvases alone.
SceneObject* UiSeenBy(const Camera* camera, Vec2 screenPoint)
{
    const std::vector<Renderer*> renderers = Renderer::SeenBy(camera);
    for (auto renderer = renderers.rbegin(); renderer != renderers.rend(); ++renderer)
        if ((*renderer)->HostsRenderers())
            if (SceneObject* hit = static_cast<Canvas*>(*renderer)->ObjectAt(screenPoint))
                return hit;
    return nullptr;
}

Ref<SceneObject> ObjectAt(Vec2 screenPoint)
{
    if (const Ref<SceneObject> ui = Pointers::UiObjectAt(screenPoint))
        return ui;
    // The first camera with a hit decides, even if a camera further back has a nearer collider.
    for (const Ref<Camera>& camera : CamerasFrontToBack())
        if (const auto caster = camera->GetComponent<ColliderRaycaster>(); caster && caster->IsEnabled())
            if (const Ref<SceneObject> hit = caster->ObjectAt(screenPoint))
                return hit;
    return {};
}

void Follow(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began) {
        const Ref<SceneObject> target = ObjectAt(touch.position);
        // Selection changes before the press is told, so a press handler already sees the new one.
        // A press on nothing selectable clears it.
        Pointers::Select(ReceiverOf<SelectHandler>(target));
        gestures.emplace_back(touch.fingerId).Press(touch.position, target);
        return;
    }
    const auto gesture = std::ranges::find(gestures, touch.fingerId, &Gesture::FingerId);
    // A finger that went down while pointers were off has no gesture, and stays ignored until it
    // presses again.
    if (gesture == gestures.end())
        return;
    if (touch.phase == TouchPhase::Moved)
        gesture->Move(touch.position, ObjectAt(touch.position));
    if (touch.phase == TouchPhase::Ended) {
        gesture->Release(touch.position, ObjectAt(touch.position));
        gestures.erase(gesture);
    }
}

void CancelLostGestures()
{
    std::erase_if(gestures, [](Gesture& gesture) {
        // A finger that begins anew under a known id has lost its old press, which must end before
        // `Follow` adds another gesture with that id. An ended touch still goes on here, because
        // `Follow` gives it a proper release.
        const bool goesOn = enabled && std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
                                return touch.fingerId == gesture.FingerId() && touch.phase != TouchPhase::Began &&
                                       touch.phase != TouchPhase::Canceled;
                            });
        if (!goesOn)
            gesture.Cancel();
        return !goesOn;
    });
}

void Process()
{
    // This comes before the early return, so that presses also end when pointers are switched off
    // or the last touch vanishes.
    CancelLostGestures();
    if (!enabled || (Input::TouchCount() == 0 && Input::Wheel() == Vec2(0)))
        return;
    Canvas::FitAll();
    // The loop walks a copy, which stays valid if a handler causes the list of touches to change.
    for (const Touch& touch : std::vector(Input::Touches().begin(), Input::Touches().end()))
        Follow(touch);
    if (Input::Wheel() != Vec2(0)) {
        const PointerEvent pointer{
            .position = Input::MousePosition(), .wheel = Input::Wheel(), .target = ObjectAt(Input::MousePosition())};
        Dispatch(ReceiverOf<WheelHandler>(pointer.target), &WheelHandler::OnWheel, pointer);
    }
}

constexpr int AfterDevices = 100;
const FrameHook hook(Phase::Input, Process, AfterDevices);

} // namespace

bool Pointers::Enabled()
{
    return enabled;
}

void Pointers::SetEnabled(bool value)
{
    // Presses under way are not ended here but by the next `Process`.
    enabled = value;
}

Ref<SceneObject> Pointers::UiObjectAt(Vec2 screenPoint)
{
    // Canvases that belong to no camera are asked first and so cover those of every camera.
    if (SceneObject* hit = UiSeenBy(nullptr, screenPoint))
        return hit;
    for (const Ref<Camera>& camera : CamerasFrontToBack())
        if (SceneObject* hit = UiSeenBy(camera.Get(), screenPoint))
            return hit;
    return {};
}

bool Pointers::IsOverUi(Vec2 screenPoint)
{
    return static_cast<bool>(UiObjectAt(screenPoint));
}

bool Pointers::IsOverUi()
{
    return IsOverUi(Input::MousePosition());
}

Ref<SceneObject> Pointers::PressTargetAt(Vec2 screenPoint)
{
    return ReceiverOf<PressHandler>(ObjectAt(screenPoint));
}

Ref<SceneObject> Pointers::Selected()
{
    return selected;
}

void Pointers::Select(Ref<SceneObject> object)
{
    if (object == selected)
        return;
    // `selected` is replaced before anyone is told, so `Selected` already returns the new object
    // during `OnDeselect`.
    Dispatch(std::exchange(selected, object), &SelectHandler::OnDeselect);
    Dispatch(object, &SelectHandler::OnSelect);
}

} // namespace engine
