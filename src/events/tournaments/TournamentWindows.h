// What the tournament windows share: the social controller that keeps the tournaments' states, the town screen that
// shows their icons, and answer handlers that reach a window only while it exists.
#pragma once

#include "core/Basics.h"

class KelpSocialController;
class UIGameWindow;

namespace TournamentWindows {

/// Null before the social controller is made.
KelpSocialController* Social();
/// Empty while there is no town screen.
Ref<UIGameWindow> Town();

template <class Window, class Answer>
auto Handler(Ref<Window> window, void (Window::*method)(const Answer&))
{
    return [window, method](const Answer& answer) {
        if (window)
            (window.Get()->*method)(answer);
    };
}

} // namespace TournamentWindows
