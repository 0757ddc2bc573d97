/*
 * Keeps the screen's size and insets in file-wide variables and works the other measures out from
 * them on each call.
 */
#include "engine/graphics/Screen.h"

namespace engine {
namespace {

constexpr float PhoneInchesTall = 4.8f;

glm::ivec2 screenSize(1080, 1920);
Vec2 lowInsets(0);
Vec2 highInsets(0);

} // namespace

int Screen::Width()
{
    return screenSize.x;
}

int Screen::Height()
{
    return screenSize.y;
}

void Screen::SetSize(int width, int height)
{
    screenSize = {std::max(width, 1), std::max(height, 1)};
}

Rect Screen::SafeArea()
{
    // Insets larger than the screen leave a side of zero, not a negative one.
    return Rect::FromCorners(lowInsets, glm::max(lowInsets, Size() - highInsets));
}

void Screen::SetSafeInsets(float left, float bottom, float right, float top)
{
    lowInsets = {left, bottom};
    highInsets = {right, top};
}

float Screen::Dpi()
{
    // At the default height this gives 1920 / 4.8 = 400.
    return Height() / PhoneInchesTall;
}

} // namespace engine
