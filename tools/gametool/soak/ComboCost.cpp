// Measures the heaviest combos: two specials swapped on a full board, each of which reaches every cell. Times are of
// the processor, and each frame's update is timed whole; with --draw, each frame is also drawn, and the drawing is
// timed apart.

#include "engine/data/Format.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "gametool/Failure.h"
#include "gametool/Subcommand.h"
#include "gametool/board/Board.h"
#include "gametool/script/Driver.h"
#include "gametool/soak/Measuring.h"
#include "match3/specials/effects/EffectArt.h"
#include "match3/specials/effects/pool/PooledEffect.h"

namespace gametool {
namespace {

using namespace Match3Engine;

constexpr int Passes = 5;
constexpr Position Swapped{3, 4}, Target{4, 4};
constexpr int SplashColor = 2;

struct Combo {
    const char* name;
    const char* swapped;
    const char* target;
};

constexpr Combo Combos[] = {
    {"rainbow+rainbow", "Bomb_Rainbow", "Bomb_Rainbow"}, {"rainbow+splash", "Bomb_Rainbow", "Bomb_Splash"},
    {"splash+splash", "Bomb_Splash", "Bomb_Splash"},     {"rainbow+line", "Bomb_Rainbow", "Bomb_H"},
    {"rainbow+square", "Bomb_Rainbow", "Bomb_Square"},   {"rainbow+fish", "Bomb_Rainbow", "Bomb_FishFly"},
};

/// All that were made, and those of them still out of their pools, as "110/2".
std::string PooledEffects()
{
    const auto all = engine::SceneObject::FindAll<PooledEffect>(engine::Inactive::Include);
    const auto out =
        std::ranges::count_if(all, [](const Ref<PooledEffect>& effect) { return effect->Owner()->IsActive(); });
    return fmt::format("{}/{}", all.size(), out);
}

const Combo& ChosenCombo(Arguments& arguments)
{
    const std::string name = arguments.Option("combo").value_or(Combos[0].name);
    const auto* combo = std::ranges::find(Combos, name, &Combo::name);
    if (combo == std::end(Combos)) {
        std::vector<std::string> names;
        for (const Combo& known : Combos)
            names.emplace_back(known.name);
        throw Failure("'{}' is none of {}", name, engine::Join(names, ", "));
    }
    return *combo;
}

std::string Format(double milliseconds)
{
    return fmt::format("{:.2f}", milliseconds);
}

/// The 99th percentile and the largest.
void SetSpread(Figures& figures, const std::string& name, std::vector<float> times)
{
    std::ranges::sort(times);
    figures.Set(name + "_p99_ms", Format(times.at(times.size() * 99 / 100)));
    figures.Set(name + "_max_ms", Format(times.back()));
}

void Measure(Arguments& arguments, Figures& figures)
{
    const Combo& combo = ChosenCombo(arguments);
    figures.Set("combo", combo.name);
    const bool draw = arguments.Flag("draw");
    EffectArt::enabled = draw;
    // Drawn, the level is drawn from its opening on, as on a screen; only the frames of the combos are timed.
    std::vector<float> updates, drawings, frames;
    float firstPassWorst = 0;
    int timedPass = -1;
    const struct Unwrap {
        ~Unwrap() { WrapFrames({}); }
    } unwrap;
    WrapFrames([&](const auto& frame) {
        const double before = ProcessorMilliseconds();
        frame();
        const double updated = ProcessorMilliseconds();
        if (draw)
            engine::Display::Compose();
        const double drawn = ProcessorMilliseconds();
        if (timedPass < 0)
            return;
        updates.push_back(static_cast<float>(updated - before));
        drawings.push_back(static_cast<float>(drawn - updated));
        frames.push_back(static_cast<float>(drawn - before));
        if (timedPass == 0)
            firstPassWorst = std::max(firstPassWorst, frames.back());
    });
    const double opening = ProcessorMilliseconds();
    OpenFullBoard();
    // Drawn, this includes painting the art of the effects.
    figures.Set("open_level_ms", std::lround(ProcessorMilliseconds() - opening));
    std::vector<std::string> pooled;
    for (int pass = 0; pass < Passes; ++pass) {
        if (!WaitForRest())
            throw Failure("the board does not come to rest before pass {}\n{}", pass + 1, DescribeBoard());
        PlaceSpecial(combo.swapped, Swapped, SplashColor);
        PlaceSpecial(combo.target, Target, SplashColor + 1);
        if (!WaitForRest())
            throw Failure("the new specials do not settle\n{}", DescribeBoard());

        timedPass = pass;
        SwapCells(Swapped, Target);
        const bool rested = WaitForRest();
        timedPass = -1;
        if (!rested)
            throw Failure("the {} of pass {} never ends\n{}", combo.name, pass + 1, DescribeBoard());
        pooled.push_back(PooledEffects());
    }
    figures.Set("frames", updates.size());
    SetSpread(figures, "update", updates);
    if (draw) {
        SetSpread(figures, "draw", drawings);
        SetSpread(figures, "frame", frames);
    }
    // The first combo is where effects, their art and their sounds are used for the first time.
    figures.Set("first_combo_max_ms", Format(firstPassWorst));
    // Once the pools hold what one combo needs, later combos make no new effects.
    figures.Set("pooled_effects", engine::Join(pooled, ","));
}

const Registered<Subcommand> subcommand{
    {"combo-cost",
     "[--combo rainbow+rainbow|rainbow+splash|splash+splash|rainbow+line|rainbow+square|rainbow+fish] [--draw]",
     "Times each frame of a combo of two specials on a full 9 x 9 board (two rainbows unless --combo says otherwise), "
     "five times over, and counts the pooled effects after each. --draw also draws every frame, and times that "
     "apart.",
     Measure}};

} // namespace
} // namespace gametool
