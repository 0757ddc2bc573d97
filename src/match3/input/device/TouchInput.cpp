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
    const Touch touch = Input::GetTouch(0);
    const Vec3 position(touch.position, 0);
    if (touch.phase == TouchPhase::Began)
        _adapter.OnPointerDown(position);
    else if (touch.phase == TouchPhase::Moved)
        _adapter.OnPointerMove(position);
    else if (touch.phase == TouchPhase::Ended)
        _adapter.OnPointerUp(position);
}

} // namespace Match3Engine
