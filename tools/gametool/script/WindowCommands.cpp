/*
 * Opens windows by name, lists the active ones and checks their state. Opening goes through the
 * gallery sample or StageWindows, whereas the checks only look at a main controller that already
 * exists.
 */
#include "engine/data/Strings.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "gametool/script/Targets.h"

namespace gametool {
namespace {

using namespace engine;

std::string ActiveWindows()
{
    return UIMainController::HasInstance() ? UIMainController::Instance()->GetAllActiveWindowNameId() : "";
}

Ref<UIBaseWindow> RegisteredWindow(const std::string& nameId)
{
    // Without a controller this returns null, so asking about a window works before any UI exists.
    return UIMainController::HasInstance() ? UIMainController::Instance()->GetWindow(nameId) : nullptr;
}

void OpenWindow(Arguments& arguments)
{
    const bool queue = arguments.Flag("queue");
    const std::string name = arguments.Word();
    // A sample shows the window by itself and ends the command here. With `--queue` the sample is
    // passed over, and the plain window is queued below.
    if (const GalleryEntry* sample = Registered<GalleryEntry>::Find("windows/" + name); sample && !queue)
        return sample->show();
    const Ref<UIBaseWindow> window = StageWindows()->GetWindow<UIBaseWindow>(name);
    if (!window)
        throw Failure("there is no window {}", name);
    queue ? window->OpenWindowInQueue() : window->OpenWindow();
    Step();
}

template <WindowState Wanted>
bool IsWindowIn(Arguments& arguments, std::string& seen)
{
    const Ref<UIBaseWindow> window = RegisteredWindow(arguments.Word());
    // A window that cannot be found counts as Closed, so `closed` also holds before the window was
    // ever created.
    const WindowState state = window ? window->CurrentState : WindowState::Closed;
    seen = fmt::format("{}; active: {}", EnumName(state), ActiveWindows());
    return state == Wanted;
}

bool ShowsRawKey(Arguments&, std::string& seen)
{
    // Collects all texts that contain the marker, so `seen` names every offender and its being
    // non-empty is the result.
    for (const VisibleText& text : VisibleTexts())
        if (Contains(text.words, "#!#"))
            seen += text.words + " ";
    return !seen.empty();
}

const Registered<ScriptCommand> commands{
    {"window", "NAME [--queue]", "Opens a window, with its gallery sample if it has one; or queues it as it is.",
     OpenWindow},
    {"windows", "", "Lists the active windows from the top down.",
     [](Arguments&) { fmt::print("windows: {}\n", ActiveWindows()); }}};

const Registered<Condition> conditions{
    {"window", "NAME", "That window is completely open.", IsWindowIn<WindowState::Open>},
    {"closed", "NAME", "That window is completely closed.", IsWindowIn<WindowState::Closed>},
    {"raw-key", "", "A text shows the marker of a missing key.", ShowsRawKey}};

} // namespace
} // namespace gametool
