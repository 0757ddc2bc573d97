// Measures the refill's worst case: a full board, cleared at once, coloured a hundred times over.

#include <ctime>

#include "gametool/Failure.h"
#include "gametool/Subcommand.h"
#include "gametool/board/Board.h"
#include "gametool/soak/Measuring.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/DodController.h"

namespace gametool {
namespace {

using namespace Match3Engine;

constexpr int Passes = 100;

/// The processor time of this thread alone, in milliseconds: other threads and other programs do not count.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

void Measure(Arguments&, Figures& figures)
{
    OpenFullBoard();
    DodController& refill = *DodController::Instance();
    std::vector<double> times;
    // Two builds that refill alike make the same boards.
    std::uint64_t digest = 0;
    const auto settle = [&](int pass) {
        if (!WaitForRest())
            throw Failure("the board does not come to rest after pass {}", pass);
        digest = WithBoard(digest);
    };
    for (int pass = 0; pass < Passes; ++pass) {
        settle(pass);
        for (const Ref<Chip>& chip : std::vector(FieldAssistant::main->allChips))
            chip->HideChip();
        // A pass that wishes for a special chip colours the board only once.
        refill.dropBomb = false;
        const double start = ThreadMilliseconds();
        refill.FallMap();
        times.push_back(ThreadMilliseconds() - start);
    }
    settle(Passes);
    std::ranges::sort(times);
    figures.Set("passes", times.size());
    figures.Set("median_ms", fmt::format("{:.2f}", times.at(times.size() / 2)));
    figures.Set("worst_ms", fmt::format("{:.2f}", times.back()));
    figures.Set("boards", fmt::format("{:016x}", digest));
}

const Registered<Subcommand> subcommand{
    {"refill-cost", "",
     "Times the refill of a cleared 9 x 9 board, with its 100 colourings and the making of its 81 chips, in processor "
     "time of the game's thread.",
     Measure}};

} // namespace
} // namespace gametool
