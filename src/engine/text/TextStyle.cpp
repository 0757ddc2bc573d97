/*
 * Lists the fields of gradients and text styles for the engine's type descriptions, and registers
 * the style as a resource.
 */
#include "engine/text/TextStyle.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(TextStyle, Resource);

void TextGradient::Describe(TypeBuilder<TextGradient>& type)
{
    ENGINE_FIELDS(type, top, bottom);
}

void TextStyle::Describe(TypeBuilder<TextStyle>& type)
{
    ENGINE_FIELDS(type, font, size, color, gradient, weight, letterSpacing, outline, outlineColor, shadow, shadowColor);
}

} // namespace engine
