// Script lines that play a level as a player would, from the bot's choices and the lessons' pointers.
#include "gametool/board/Player.h"
#include "gametool/script/Script.h"

namespace gametool {
namespace {

// Serves `play` after its one turn and `play-level` as the callback after each gesture.
void Print(const Played& played)
{
    fmt::print("play: {}{}\n", played.gesture, played.lesson ? " (lesson)" : "");
}

void PlayToEnd(Arguments& arguments)
{
    const int tries = static_cast<int>(arguments.NumberOption("tries", 1));
    // Turns add up over all tries: 20 in a lost try and 15 in a won one print as 35 turns in 2
    // tries. A lost level is a result here, while `play` throws on a level that has ended. Fewer
    // than one try throws.
    const PlayedLevel level = PlayLevel(tries, Print);
    fmt::print("play-level: {} after {} turns in {} {}\n", level.won ? "won" : "lost", level.turns, level.tries,
               level.tries == 1 ? "try" : "tries");
}

const Registered<ScriptCommand> commands{
    {"play", "",
     "Waits until the board rests, then does what the open lesson step asks for (its swap, its tap, its booster or "
     "the button that closes it) or else makes the bot's move, with the finger.",
     [](Arguments&) { Print(PlayTurn()); }},
    {"play-level", "[--tries N]",
     "Plays the open level with `play` until its won window opens or it is lost. A lost try goes through the declined "
     "offer and the try-again window to the next, up to N tries (1).",
     PlayToEnd},
};

} // namespace
} // namespace gametool
