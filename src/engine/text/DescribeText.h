/*
 * Registers the shared text fields and SetText with the builder of whichever type T is being
 * described.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "engine/text/TextBlock.h"

namespace engine {

template <class T>
void TextBlock::DescribeText(TypeBuilder<T>& type)
{
    ENGINE_FIELDS(type, text, style, font, fontSize, align, verticalAlign, lineSpacing, emphasis, richText, wrap,
                  bestFit, visibleCharacters, useGradient, gradient);
    ENGINE_METHODS(type, SetText);
}

} // namespace engine
