// Script lines that set up and check the boosters of a level.
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "gametool/Arguments.h"
#include "gametool/script/Script.h"
#include "match3/board/chips/Chip.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/handlers/DefaultHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "player/ProgressData.h"

namespace gametool {
namespace {

using namespace Match3Engine;

// Raises the highest level to one past the gift's opening level but never lowers it: with an
// opening level of 20, a player at 5 goes to 21 and one at 50 stays.
void SetStreak(Arguments& arguments)
{
    ProgressData& progress = GameController::GetProgress();
    progress.WinningStreak = arguments.Integer();
    progress.MaxMatch3Level =
        std::max<int>(progress.MaxMatch3Level, GameController::Instance()->GameSettings()->ChefsGiftOpenLevel + 1);
}

bool HasPowerups(Arguments& arguments, std::string& seen)
{
    // The list may hold null entries, which are passed over.
    const auto count = std::ranges::count_if(FieldAssistant::main->allChips, [](Ref<Chip> chip) {
        return chip && chip->powerup != Chip::PowerupType::None;
    });
    seen = std::to_string(count);
    return count == arguments.Integer();
}

// Tests `main` first, since the visitor is reached through it. An armed booster shows as a visitor
// other than the default one, so the addresses are compared. The busy counters are not asked, so
// this can hold while chips still move; `rest` covers that.
bool IsInputFree(Arguments&, std::string&)
{
    return ControlAssistant::main && !ControlAssistant::IsLocked() &&
           &ControlAssistant::main->Visitor() == &DefaultHandlerVisitor::GetInstance();
}

const Registered<ScriptCommand> commands{
    {"streak", "COUNT", "Sets the player's winning streak, and opens the chef's gift.", SetStreak},
};

const Registered<Condition> conditions{
    {"powerups", "COUNT", "That many special chips are on the board.", HasPowerups},
    {"input-free", "", "The board takes ordinary moves: no lock, and no booster armed.", IsInputFree},
};

} // namespace
} // namespace gametool
