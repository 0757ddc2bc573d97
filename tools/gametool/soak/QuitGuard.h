// What keeps the monkey's blind touches off the buttons that end the game.
#pragma once

namespace engine {
class Button;
}

namespace gametool {

/// Whether pressing the button ends the game, wherever its window has put it.
bool QuitsTheGame(const engine::Button& button);
/// Whether such a button is out at all: its window opening, open or still closing, when it is no longer among the
/// open windows but takes taps all the same.
bool QuitWithinReach();

} // namespace gametool
