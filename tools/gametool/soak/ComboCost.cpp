// Measures the heaviest combo: two rainbows swapped on a full board, which sweeps every cell. Times are of the
// processor, and each frame is timed whole, without drawing.

#include <ctime>

#include "engine/data/Format.h"
#include "engine/scene/SceneObject.h"
#include "gametool/Failure.h"
#include "gametool/Subcommand.h"
#include "gametool/board/Board.h"
#include "gametool/board/LevelSketch.h"
#include "gametool/script/Driver.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/specials/effects/pool/PooledEffect.h"

namespace gametool {
namespace {

using namespace Match3Engine;

constexpr int BoardSize = 9;
constexpr int Passes = 5;
constexpr Position Swapped{3, 4}, Target{4, 4};

double Milliseconds()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// All that were made, and those of them still out of their pools, as "110/2".
std::string PooledEffects()
{
    const auto all = engine::SceneObject::FindAll<PooledEffect>(engine::Inactive::Include);
    const auto out =
        std::ranges::count_if(all, [](const Ref<PooledEffect>& effect) { return effect->Owner()->IsActive(); });
    return fmt::format("{}/{}", all.size(), out);
}

void Measure(Arguments&, Figures& figures)
{
    OpenLevel(SketchLevel(engine::Join(std::vector(BoardSize, std::string(BoardSize, '.')), " "), {},
                          R"(<CollectChip1 CollectChipColor1="4" CollectChipCount1="99999"/>)"));
    std::vector<float> times;
    std::vector<std::string> pooled;
    for (int pass = 0; pass < Passes; ++pass) {
        if (!WaitForRest())
            throw Failure("the board does not come to rest before pass {}\n{}", pass + 1, DescribeBoard());
        for (const Position cell : {Swapped, Target})
            FieldAssistant::main->AddPowerup(cell.x, cell.y, 0, BombType::Bomb_Rainbow, 0);
        if (!WaitForRest())
            throw Failure("the new rainbows do not settle\n{}", DescribeBoard());

        WrapFrames([&](const auto& frame) {
            const double before = Milliseconds();
            frame();
            times.push_back(static_cast<float>(Milliseconds() - before));
        });
        SwapCells(Swapped, Target);
        const bool rested = WaitForRest();
        WrapFrames({});
        if (!rested)
            throw Failure("the double rainbow of pass {} never ends\n{}", pass + 1, DescribeBoard());
        pooled.push_back(PooledEffects());
    }
    std::ranges::sort(times);
    figures.Set("frames", times.size());
    figures.Set("update_p99_ms", fmt::format("{:.2f}", times.at(times.size() * 99 / 100)));
    figures.Set("update_max_ms", fmt::format("{:.2f}", times.back()));
    // Once the pools hold what one combo needs, later combos make no new effects.
    figures.Set("pooled_effects", engine::Join(pooled, ","));
}

const Registered<Subcommand> subcommand{
    {"combo-cost", "",
     "Times each frame of a double rainbow on a full 9 x 9 board, five times over, and counts the pooled effects "
     "after each.",
     Measure}};

} // namespace
} // namespace gametool
