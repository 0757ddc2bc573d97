#include "match3/input/device/DeviceInputAdapter.h"

#include "engine/colliders/Collider2D.h"
#include "match3/input/IInputHandler.h"

namespace Match3Engine {
namespace {

/// A press that travels further than this, in cells, is a swipe.
constexpr float SwipeDistance = 0.5f;

Side SideOf(Vec3 offset)
{
    if (std::abs(offset.x) < std::abs(offset.y))
        return offset.y > 0 ? Side::Top : Side::Bottom;
    return offset.x > 0 ? Side::Right : Side::Left;
}

} // namespace

Ref<IInputHandler> DeviceInputAdapter::HandlerOf(Ref<engine::Collider2D> collider)
{
    return collider ? collider->GetComponent<IInputHandler>() : nullptr;
}

Ref<IInputHandler> DeviceInputAdapter::GetHandler(Vec3 position)
{
    return HandlerOf(engine::Collider2D::At(Vec2(position)));
}

void DeviceInputAdapter::OnPointerDown(Vec3 position)
{
    // A cancelled touch sends no release, so its press may still be open.
    _pressedHandlerData.reset();
    const auto collider = engine::Collider2D::At(Vec2(position));
    if (const auto handler = HandlerOf(collider)) {
        _pressedHandlerData = {handler, collider, position};
        _adapteeContext.OnPointerDown(handler);
    }
}

void DeviceInputAdapter::OnPointerMove(Vec3 position)
{
    if (!_pressedHandlerData || !_pressedHandlerData->handler)
        return;
    // The element was taken away from the player under the finger, as a lesson takes the board for its step: a swipe
    // begun before must not become a move that the step did not ask for.
    if (!_pressedHandlerData->collider || !_pressedHandlerData->collider->IsEnabled()) {
        _pressedHandlerData.reset();
        return;
    }
    InputHandlerData& press = *_pressedHandlerData;
    _adapteeContext.OnPointerMove(press.handler, position);

    const Vec3 offset = position - press.downPressPosition;
    if (!press.swapped && glm::length(offset) > SwipeDistance) {
        press.swapped = true;
        _adapteeContext.OnPointerSwap(press.handler, SideOf(offset));
    }
}

void DeviceInputAdapter::OnPointerUp(Vec3 position)
{
    const auto press = std::exchange(_pressedHandlerData, std::nullopt);
    const auto handler = GetHandler(position);
    if (!handler)
        return;
    _adapteeContext.OnPointerUp(handler);
    if (press && !press->swapped && press->handler == handler)
        _adapteeContext.OnPointerClick(handler);
}

} // namespace Match3Engine
