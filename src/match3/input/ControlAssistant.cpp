/*
 * Turns pointer input into calls on board elements. The overloads that take only a position get it
 * in screen space, convert it in `Announce` and feed the world point to the device adapter. The
 * overloads that take an element hand it the active visitor, which decides what the gesture means.
 * Locking swaps that same visitor, so the lock calls and `SetVisitor` share one slot and the last
 * writer wins.
 */
#include "match3/input/ControlAssistant.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/Describe.h"
#include "match3/input/IInputHandler.h"
#include "match3/input/device/DesktopInput.h"
#include "match3/input/device/TouchInput.h"
#include "match3/input/handlers/DefaultHandlerVisitor.h"
#include "match3/input/handlers/LockInputHandlerVisitor.h"
#include "match3/screens/hud/HUDController.h"
#include "platform/Device.h"

namespace Match3Engine {

ENGINE_TYPE(ControlAssistant, Component);

void ControlAssistant::Describe(TypeBuilder<ControlAssistant>& type)
{
    ENGINE_FIELDS(type, controlCamera);
}

void ControlAssistant::OnCreate()
{
    main = this;
    // Set directly and not through `SetVisitor`, so this first handler gets no `OnActivate`.
    _handleVisitor = &DefaultHandlerVisitor::GetInstance();
    if (platform::Device::Current().Info().isMobile)
        _inputDeviceImpl = std::make_unique<TouchInput>(*this);
    else
        _inputDeviceImpl = std::make_unique<DesktopInput>(*this);
}

void ControlAssistant::OnStart()
{
    if (!controlCamera)
        controlCamera = engine::Camera::Main();
}

void ControlAssistant::LockInput(bool ctlSettingBtn)
{
    if (!main)
        return;
    // Locks nest: after two calls the count is 2, the first `UnlockInput` leaves 1 and the lock
    // handler stays, and the second reaches 0 and restores play.
    ++main->_lockCount;
    main->SetVisitor(LockInputHandlerVisitor::GetInstance());
    HUDController::DisableButtons(ctlSettingBtn);
}

void ControlAssistant::UnlockInput()
{
    // An unlock without a lock gives -1, which passes the test too; `UnlockAllInput` then puts the
    // count back to 0.
    if (main && --main->_lockCount < 1)
        UnlockAllInput();
}

void ControlAssistant::UnlockAllInput()
{
    if (!main)
        return;
    main->_lockCount = 0;
    main->SetVisitor(DefaultHandlerVisitor::GetInstance());
    HUDController::EnableButtons();
}

void ControlAssistant::SetVisitor(IHandlerVisitor& visitor)
{
    // The old handler is told while `Visitor()` still returns it, the new one after the switch.
    if (_handleVisitor)
        _handleVisitor->OnDeactivate();
    _handleVisitor = &visitor;
    visitor.OnActivate();
}

/// Raises the event, and returns the world position.
Vec3 ControlAssistant::Announce(const Event<Vec2>& event, Vec3 screenPosition) const
{
    const Vec3 position = controlCamera->ScreenPointToRay(Vec2(screenPosition)).origin;
    event.Raise(Vec2(position));
    return position;
}

void ControlAssistant::OnPointerDown(Vec3 position)
{
    _deviceInputAdapter.OnPointerDown(Announce(OnPointerDownEvent, position));
}

void ControlAssistant::OnPointerUp(Vec3 position)
{
    _deviceInputAdapter.OnPointerUp(Announce(OnPointerUpEvent, position));
}

void ControlAssistant::OnPointerMove(Vec3 position)
{
    _deviceInputAdapter.OnPointerMove(Announce(OnPointerMoveEvent, position));
}

void ControlAssistant::OnPointerDown(Ref<IInputHandler> handler)
{
    handler->OnPointerDown(Visitor());
}

void ControlAssistant::OnPointerUp(Ref<IInputHandler> handler)
{
    handler->OnPointerUp(Visitor());
}

void ControlAssistant::OnPointerClick(Ref<IInputHandler> handler)
{
    handler->OnPointerClick(Visitor());
}

void ControlAssistant::OnPointerSwap(Ref<IInputHandler> handler, Side swapSide)
{
    handler->OnPointerSwap(Visitor(), swapSide);
}

void ControlAssistant::OnPointerMove(Ref<IInputHandler> handler, Vec3 position)
{
    handler->OnPointerMove(Visitor(), position);
}

} // namespace Match3Engine
