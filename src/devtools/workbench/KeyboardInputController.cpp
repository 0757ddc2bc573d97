/*
 * Copies the state of the arrow keys and the wheel into the movement and zoom flags at each fixed
 * update. Every flag is written each time, so releasing a key clears its flag.
 */
#include "devtools/workbench/KeyboardInputController.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(KeyboardInputController, BaseInputController);

void KeyboardInputController::FixedUpdate()
{
    MovingDown = Input::KeyHeld(Key::Down);
    MovingUp = Input::KeyHeld(Key::Up);
    MovingRight = Input::KeyHeld(Key::Right);
    MovingLeft = Input::KeyHeld(Key::Left);
    ZoomIn = Input::Wheel().y > 0;
    ZoomOut = Input::Wheel().y < 0;
}
