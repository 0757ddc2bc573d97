// What the subcommands that measure the game share: their clock, their board and their digest of boards.
#pragma once

#include <cstdint>

namespace gametool {

/// The processor time of the whole process so far, in milliseconds. A busy machine bends it less than the wall clock.
double ProcessorMilliseconds();

/// The process's resident memory now, and the most it has held, in megabytes.
long ResidentMegabytes();
long PeakResidentMegabytes();

/// Opens a level of nine by nine open cells whose goal is never met, so that nothing ends it while it is measured.
void OpenFullBoard();

/// `digest` with the board as it is now folded in. Two builds that play alike make the same digest.
std::uint64_t WithBoard(std::uint64_t digest);

} // namespace gametool
