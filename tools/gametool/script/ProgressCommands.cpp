// Script commands that put the player further along the game, for scripts of what later players meet.

#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "gametool/script/Script.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"

namespace gametool {
namespace {

void Reach(Arguments& arguments)
{
    const int level = arguments.Integer();
    if (level < 1)
        throw Failure("a level counts from 1, not {}", level);
    CreatePersistentManagers();
    ProgressData& progress = GameController::GetProgress();
    progress.Match3Level = progress.MaxMatch3Level = level;
    StorageController::Instance()->SaveAll(false);
}

const Registered<ScriptCommand> commands{
    {"reach", "NUMBER", "Makes that main level the player's next and highest, and saves.", Reach},
};

} // namespace
} // namespace gametool
