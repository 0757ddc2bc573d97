// A player who plays a level through the screen: the bot's choice of move, or what the open lesson step asks for.
#pragma once

#include <functional>
#include <string>

namespace gametool {

/// What the player's last turn did, as "swipe 3,5 3,4" or "tap OK (lesson)".
struct Played {
    std::string gesture;
    bool lesson = false;
};

/// Waits until the board rests and the player can do something, and does it: while a lesson step waits, what it
/// asks for (its swap, its tap, its booster, or the button that closes its popup); else the bot's move, a swipe or a
/// tap on a special. Returns as soon as the finger has lifted; throws, with the board, when nothing can be played.
Played PlayTurn();

struct PlayedLevel {
    bool won = false;
    int tries = 0;
    int turns = 0;
};

/// Plays turns until the level ends: until its won window opens, or until it is lost for the last time. A lost try
/// goes through the screens that follow a loss: the offer of more moves is declined, and the try-again window's play
/// button starts the next try. Each turn is reported once it is played. Throws when a try takes more than a sane
/// number of turns.
PlayedLevel PlayLevel(int tries, const std::function<void(const Played&)>& onTurn);

} // namespace gametool
