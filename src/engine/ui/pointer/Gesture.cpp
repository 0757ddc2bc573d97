/*
 * Turns one finger's positions and targets into hover, press, click and drag calls. `Press`,
 * `Move` and `Release` update the shared event before they dispatch it. The press, the drag and
 * the hover each remember their own receiver, so an up or a drag reaches its object even when the
 * finger has left it.
 */
#include "engine/ui/pointer/Gesture.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/pointer/Dispatch.h"

namespace engine {

namespace {

/// How far a finger may slip during a tap, as a share of the screen's height.
constexpr float DragThreshold = 0.01f;

} // namespace

void Gesture::Press(Vec2 position, Ref<SceneObject> target)
{
    pointer.position = pointer.pressPosition = position;
    pointer.target = origin = target;
    pressed = ReceiverOf<PressHandler>(target);
    Hover(target);
    Dispatch(pressed, &PressHandler::OnPointerDown, pointer);
}

void Gesture::Move(Vec2 position, Ref<SceneObject> target)
{
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.target = target;
    Hover(target);
    // The slip is measured from the press, not from the last move: on a screen 1000 pixels high a
    // drag needs more than 10. If nobody accepts it, later moves ask again.
    if (!pointer.dragging && glm::distance(position, pointer.pressPosition) > DragThreshold * Screen::Height())
        TryToBeginDrag();
    Dispatch(dragged, &DragHandler::OnDrag, pointer);
}

void Gesture::Release(Vec2 position, Ref<SceneObject> target)
{
    if (position != pointer.position)
        Move(position, target);
    pointer.target = target;
    // Read after `Move`, which may have handed the press over to a drag, and before `OnPointerUp`,
    // whose handlers may change the tree.
    const bool clicks = pressed && ReceiverOf<PressHandler>(target) == pressed;
    Dispatch(pressed, &PressHandler::OnPointerUp, pointer);
    if (clicks)
        Dispatch(pressed, &PressHandler::OnPointerClick, pointer);
    Dispatch(dragged, &DragHandler::OnEndDrag, pointer);
    Hover({});
}

void Gesture::Hover(Ref<SceneObject> object)
{
    const Ref<SceneObject> receiver = ReceiverOf<HoverHandler>(object);
    if (receiver == hovered)
        return;
    Dispatch(std::exchange(hovered, receiver), &HoverHandler::OnPointerExit, pointer);
    Dispatch(receiver, &HoverHandler::OnPointerEnter, pointer);
}

void Gesture::TryToBeginDrag()
{
    const auto accepts = [this](DragHandler& handler) {
        return handler.AcceptsDrag(pointer.position - pointer.pressPosition);
    };
    // The search starts where the press landed, not at what is under the finger now.
    Ref<SceneObject> receiver = origin;
    while (receiver && !AnyEnabled<DragHandler>(*receiver, accepts))
        receiver = receiver->Parent();
    if (!receiver)
        return;
    dragged = receiver;
    pointer.dragging = true;
    // Emptying `pressed` is what keeps `Release` from sending a click. An object that takes both
    // press and drag keeps its press.
    if (pressed != dragged)
        Dispatch(std::exchange(pressed, {}), &PressHandler::OnPointerUp, pointer);
    Dispatch(dragged, &DragHandler::OnBeginDrag, pointer);
}

} // namespace engine
