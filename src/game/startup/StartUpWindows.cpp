#include "game/startup/StartUpWindows.h"

#include "core/ErrorReports.h"
#include "engine/assets/Template.h"
#include "engine/data/Strings.h"
#include "game/screens/UIGameWindow.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "match3/screens/endings/UILevelCompleteWindow.h"
#include "match3/screens/endings/UILizardRunAwayWindow.h"
#include "match3/screens/endings/UIOutOfMovesBombCountdownWindow.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/endings/UIQuitMatch3Window.h"
#include "match3/screens/endings/UITimeUpWindow.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "match3/screens/hud/HUDController.h"
#include "ui/popups/UILostConnectionPopup.h"

using namespace engine;

namespace {

// The loading screen, the town and a level from its start to each of its ends, and the notice through which the
// others say that something went wrong. The main track has levels on time, with time bombs and with lizards.
constexpr StartUpWindow Windows[] = {
    {"windows/startup/SceneLoadingScreen", &typeid(UISceneLoadingScreen)},
    {"windows/common/LostConnection", &typeid(UILostConnectionPopup)},
    {"town/screen/GameUI", &typeid(UIGameWindow)},
    {"windows/entry/UIMatch3TaskWindow", &typeid(UIMatch3TaskWindow)},
    {"match3/hud/HUD", &typeid(HUDController)},
    {"windows/endings/QuitMatch3PopUp", &typeid(UIQuitMatch3Window)},
    {"windows/endings/LevelComplete", &typeid(UILevelCompleteWindow)},
    {"windows/endings/OutOfMoves", &typeid(UIOutOfMovesWindow)},
    {"windows/endings/TimeUp", &typeid(UITimeUpWindow)},
    {"windows/endings/OutOfMovesBombCountdown", &typeid(UIOutOfMovesBombCountdownWindow)},
    {"windows/endings/LizardRunAway", &typeid(UILizardRunAwayWindow)},
    {"windows/endings/TryLevelAgain", &typeid(UITryLevelAgainWindow)},
};

constexpr char CannotGoOn[] = "the game cannot go on without this window";

/// How the builder reports a window that a window would make beforehand, which cannot be read.
constexpr std::string_view MissingPreload = "ToPreload: there is no template \"@";

/// The faults that make the window unusable. A window that it would make beforehand is made again when it is asked
/// for, and then tells the player itself if it cannot be, so its faults are left out.
std::vector<std::string> OwnFaults(const std::vector<std::string>& reports)
{
    std::vector<std::string> preloads;
    for (const std::string& line : reports)
        if (const size_t at = line.find(MissingPreload); at != std::string::npos) {
            const size_t start = at + MissingPreload.size();
            preloads.push_back(line.substr(start, line.find('"', start) - start) + ".mould:");
        }
    std::vector<std::string> own;
    for (const std::string& line : reports)
        if (line.find(MissingPreload) == std::string::npos &&
            std::ranges::none_of(preloads, [&](const std::string& file) { return line.starts_with(file); }))
            own.push_back(line);
    return own;
}

std::string FileOf(const StartUpWindow& window)
{
    return fmt::format("{}.mould", window.path);
}

/// What is wrong with the template, given what was reported while it was read and built; empty when nothing is.
std::string Problem(AssetSource& source, const StartUpWindow& window)
{
    const std::string file = FileOf(window);
    const ErrorReports reports;
    const Asset<Template> asset = source.Load<Template>(window.path);
    if (!asset) {
        // The loader reports a damaged file as an engine error that names the file and the fault.
        const auto report =
            std::ranges::find_if(reports.Lines(), [&](const std::string& line) { return line.starts_with(file); });
        if (report != reports.Lines().end())
            return *report;
        const std::vector<std::string> files = source.FileNames();
        const bool there =
            std::ranges::any_of(files, [&](const std::string& name) { return EqualsIgnoreCase(name, file); });
        return fmt::format("{} is {}", file, there ? "damaged" : "missing");
    }
    const Ref<SceneObject> root = asset->Root();
    const TypeInfo* type = TypeInfo::Find(*window.type);
    const Ref<Component> component = root && type ? root->GetComponent(*type) : nullptr;
    if (!component)
        return fmt::format("{}: its root has no {}", file, type ? type->Name() : window.type->name());
    const std::string_view name = window.path.substr(window.path.rfind('/') + 1);
    if (const Ref<UIBaseWindow> shown = component.As<UIBaseWindow>(); shown && shown->nameId != name)
        return fmt::format("{}: its window is named \"{}\", not \"{}\"", file, shown->nameId, name);
    // A fault in the template, or in one that it extends or embeds, is reported as it is built.
    if (const std::vector<std::string> faults = OwnFaults(reports.Lines()); !faults.empty())
        return faults.front().starts_with(file) ? faults.front() : fmt::format("{}: {}", file, faults.front());
    return {};
}

} // namespace

std::span<const StartUpWindow> StartUpWindows()
{
    return Windows;
}

void RequireStartUpWindows()
{
    RequireStartUpWindows(Assets::BuiltIn());
}

void RequireStartUpWindows(AssetSource& source)
{
    for (const StartUpWindow& window : Windows)
        if (const std::string problem = Problem(source, window); !problem.empty())
            throw Error("{}; {}", problem, CannotGoOn);
}
