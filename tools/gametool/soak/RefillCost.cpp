// Measures the refill's worst case: a full board, cleared at once.

#include <ctime>

#include "engine/data/Format.h"
#include "gametool/Subcommand.h"
#include "gametool/board/Board.h"
#include "gametool/board/LevelSketch.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/DodController.h"

namespace gametool {
namespace {

using namespace Match3Engine;

constexpr int BoardSize = 9;
constexpr int Passes = 30;

void Measure(Arguments&, Figures& figures)
{
    OpenLevel(SketchLevel(engine::Join(std::vector(BoardSize, std::string(BoardSize, '.')), " "), {},
                          R"(<CollectChip1 CollectChipColor1="4" CollectChipCount1="99999"/>)"));
    std::vector<double> times;
    for (int pass = 0; pass < Passes && WaitForRest(); ++pass) {
        for (const Ref<Chip>& chip : std::vector(FieldAssistant::main->allChips))
            chip->HideChip();
        const std::clock_t start = std::clock();
        DodController::Instance()->FallMap();
        times.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    std::ranges::sort(times);
    figures.Set("median_ms", fmt::format("{:.2f}", times.at(times.size() / 2)));
    figures.Set("worst_ms", fmt::format("{:.2f}", times.back()));
}

const Registered<Subcommand> subcommand{
    {"refill-cost", "", "Times the refill of a cleared 9 x 9 board, the making of its 81 chips included.", Measure}};

} // namespace
} // namespace gametool
