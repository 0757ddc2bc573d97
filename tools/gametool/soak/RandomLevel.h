#pragma once

#include "match3/level/records/FieldData.h"

namespace gametool {

/// A level of plain chips, different for each seed: 3 to 5 colours, a limit of moves or time, and perhaps holes, walls
/// and a narrow neck.
Match3Engine::FieldData RandomLevel(int seed);

} // namespace gametool
