#pragma once

#include <memory>

#include "match3/level/records/FieldData.h"

namespace gametool {

/// The level file with a few of its values spoiled, different for each seed: numbers out of range, words where numbers
/// belong, a cell or a line dropped or doubled. Null when the loader rejects it. `changes` tells what was done, so
/// that a fault can be traced to it.
std::shared_ptr<Match3Engine::FieldData> MutatedLevel(const std::string& path, int seed,
                                                      std::vector<std::string>& changes);

} // namespace gametool
