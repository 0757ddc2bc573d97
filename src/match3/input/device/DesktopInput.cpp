/*
 * Turns each frame's mouse state into pointer events, in the order down, move, up.
 */
#include "match3/input/device/DesktopInput.h"

#include "engine/input/Input.h"

using engine::Input;

namespace Match3Engine {

void DesktopInput::Handle()
{
    const Vec3 position(Input::MousePosition(), 0);
    if (Input::MousePressed()) {
        _prevPointPosition = position;
        _adapter.OnPointerDown(position);
    }
    // The press has already stored its position, so it sends no move in its own frame.
    if (Input::MouseHeld() && position != _prevPointPosition) {
        _prevPointPosition = position;
        _adapter.OnPointerMove(position);
    }
    if (Input::MouseReleased())
        _adapter.OnPointerUp(position);
}

} // namespace Match3Engine
