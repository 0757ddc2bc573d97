/*
 * Clears the chip's friable flag after the base set-up, which switches it on and would otherwise
 * win.
 */
#include "match3/blockers/pebbles/PebbleLikePig.h"

#include "engine/reflect/Describe.h"
#include "match3/board/chips/Chip.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(PebbleLikePig, LevelledPebble);

void PebbleLikePig::OnCreate()
{
    LevelledPebble::OnCreate();
    chip->friable = false;
}

} // namespace Match3Engine
