#pragma once

#include <string>
#include <vector>

namespace gametool {

/// What is wrong with a board that is at rest, a line for each fault.
std::vector<std::string> BoardFaults();

} // namespace gametool
