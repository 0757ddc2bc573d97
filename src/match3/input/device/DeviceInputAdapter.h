#pragma once

#include "match3/input/device/IDeviceInputAdapter.h"
#include "match3/input/device/IGameInput.h"

namespace engine {
class Collider2D;
}

namespace Match3Engine {

/// Tells a tap from a swipe, given world positions. A press sends one swap or one click, never both, and neither once
/// its element has stopped taking touches.
class DeviceInputAdapter : public IDeviceInputAdapter {
public:
    explicit DeviceInputAdapter(IGameInput& adapteeContext) : _adapteeContext(adapteeContext) {}

    void OnPointerDown(Vec3 position) override;
    void OnPointerUp(Vec3 position) override;
    void OnPointerMove(Vec3 position) override;

private:
    struct InputHandlerData {
        Ref<IInputHandler> handler;
        Ref<engine::Collider2D> collider;
        Vec3 downPressPosition{0};
        bool swapped = false;
    };

    static Ref<IInputHandler> GetHandler(Vec3 position);
    static Ref<IInputHandler> HandlerOf(Ref<engine::Collider2D> collider);

    IGameInput& _adapteeContext;
    std::optional<InputHandlerData> _pressedHandlerData;
};

} // namespace Match3Engine
