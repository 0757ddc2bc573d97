/*
 * Registers DummyChip with the engine's type system as a kind of Chip.
 */
#include "match3/elements/chips/DummyChip.h"

#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(DummyChip, Chip);

} // namespace Match3Engine
