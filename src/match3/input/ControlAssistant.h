#pragma once

#include "match3/input/device/DeviceInputAdapter.h"
#include "match3/input/device/IDeviceImplementation.h"

namespace engine {
class Camera;
}

namespace Match3Engine {

class IHandlerVisitor;

/// The level's input hub: it brings the finger's gestures to the element under it, along with the active handler, and
/// counts the locks that keep the player off the board.
class ControlAssistant : public Component, public IDeviceInputAdapter, public IGameInput {
public:
    static void Describe(TypeBuilder<ControlAssistant>& type);

    static inline Ref<ControlAssistant> main;

    /// With `ctlSettingBtn` the pause toggle is switched off too.
    static void LockInput(bool ctlSettingBtn = false);
    /// With the last lock gone the default handler is active, whatever was before.
    static void UnlockInput();
    static void UnlockAllInput();
    static bool IsLocked() { return main && main->_lockCount > 0; }

    /// Handlers are singletons, and outlive the level.
    void SetVisitor(IHandlerVisitor& visitor);
    IHandlerVisitor& Visitor() const { return *_handleVisitor; }

    // These take screen positions.
    void OnPointerDown(Vec3 position) override;
    void OnPointerUp(Vec3 position) override;
    void OnPointerMove(Vec3 position) override;

    void OnPointerDown(Ref<IInputHandler> handler) override;
    void OnPointerUp(Ref<IInputHandler> handler) override;
    void OnPointerClick(Ref<IInputHandler> handler) override;
    void OnPointerSwap(Ref<IInputHandler> handler, Side swapSide) override;
    void OnPointerMove(Ref<IInputHandler> handler, Vec3 position) override;

    void OnCreate() override;
    void OnStart() override;
    void Update() override { _inputDeviceImpl->Handle(); }

    Ref<engine::Camera> controlCamera;
    /// With the world position.
    Event<Vec2> OnPointerDownEvent, OnPointerUpEvent, OnPointerMoveEvent;

private:
    Vec3 Announce(const Event<Vec2>& event, Vec3 screenPosition) const;

    int _lockCount = 0;
    IHandlerVisitor* _handleVisitor = nullptr;
    std::unique_ptr<IDeviceImplementation> _inputDeviceImpl;
    DeviceInputAdapter _deviceInputAdapter{*this};
};

} // namespace Match3Engine
