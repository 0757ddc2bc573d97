/*
 * Lists the row's public fields for reflection; the component has no behaviour of its own.
 */
#include "match3/screens/entry/Episoder.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(Episoder, Component);

void Episoder::Describe(TypeBuilder<Episoder>& type)
{
    ENGINE_FIELDS(type, level, title, name, slidertext, epsioder, mask, slider, TextLock, ImageLock);
}
