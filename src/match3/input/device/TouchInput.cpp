/*
 * Passes the first touch to the adapter as a down, move or up event, at most one for each call of
 * Handle.
 */
#include "match3/input/device/TouchInput.h"

#include "engine/input/Input.h"

using namespace engine;

namespace Match3Engine {

TouchInput::TouchInput(IDeviceInputAdapter& adapter) : _adapter(adapter)
{
    Input::SetMultiTouchEnabled(false);
}

void TouchInput::Handle()
{
    if (Input::TouchCount() == 0)
        return;
    _touche = Input::GetTouch(0);
    const Vec3 position(_touche.position, 0);
    // A phase outside these three, such as a finger at rest, sends nothing.
    if (_touche.phase == TouchPhase::Began)
        _adapter.OnPointerDown(position);
    else if (_touche.phase == TouchPhase::Moved)
        _adapter.OnPointerMove(position);
    else if (_touche.phase == TouchPhase::Ended)
        _adapter.OnPointerUp(position);
}

} // namespace Match3Engine
