/*
 * Saves pictures of a range of levels by opening the first one and letting a ScreenshotBot run
 * through the settings, then reports how many levels the range held.
 */
#include "content/ResourceManager.h"
#include "devtools/designer/ScreenshotBot.h"
#include "gametool/Subcommand.h"
#include "gametool/board/Board.h"
#include "gametool/script/Driver.h"

namespace gametool {
namespace {

void PhotographLevels(Arguments& arguments, Figures& figures)
{
    const auto settings = ResourceManager::GetScreenshotBotSettings();
    settings->minLevel = static_cast<int>(arguments.NumberOption("from", settings->minLevel));
    // --to is inclusive but maxLevel is not: --from 3 --to 5 stores 3 and 6, which makes three
    // levels. Without the option the -1 and +1 cancel out.
    settings->maxLevel = static_cast<int>(arguments.NumberOption("to", settings->maxLevel - 1)) + 1;
    settings->path = arguments.Option("path").value_or(settings->path);

    OpenLevel(settings->minLevel);
    const RoutineHandle run = SceneObject::Create()->AddComponent<ScreenshotBot>()->SetBot(settings);
    const int levels = std::max(0, settings->maxLevel - settings->minLevel);
    // One timeout for each level and one to spare, so an empty range still gets some time.
    if (!WaitUntil([&] { return !run.IsRunning(); }, DefaultTimeout * (levels + 1)))
        throw Failure("the board did not show");
    figures.Set("levels", levels);
}

const Registered<Subcommand> subcommand{{"photograph", "[--from N] [--to N] [--path shots/level_{0}.png]",
                                         "Saves a picture of each level, as ScreenshotBotSettings says.",
                                         PhotographLevels}};

} // namespace
} // namespace gametool
