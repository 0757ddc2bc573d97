#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "gametool/script/Script.h"
#include "match3/input/ControlAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "player/ProgressData.h"

namespace gametool {
namespace {

BoosterType BoosterNamed(const std::string& name)
{
    for (int i = 0; i < BoosterTypeCount; ++i)
        if (engine::EnumName(static_cast<BoosterType>(i)) == name)
            return static_cast<BoosterType>(i);
    throw Failure("'{}' is nothing that a player can own", name);
}

int Owned(const std::string& name)
{
    const auto game = GameController::Instance();
    if (name == "coins")
        return game->GetCoins();
    if (name == "stars")
        return game->GetStars();
    return name == "lives" ? game->GetHearts() : game->GetBoosterCount(BoosterNamed(name));
}

void Own(Arguments& arguments)
{
    CreatePersistentManagers();
    const auto game = GameController::Instance();
    const int wanted = arguments.Integer();
    const std::string name = arguments.Word();
    if (name == "coins" || name == "stars") {
        game->SetCurrency(wanted, name == "coins" ? SoftCurrencyType::Coins : SoftCurrencyType::Stars);
    } else if (name == "lives") {
        game->AddHearts(wanted);
        while (game->GetHearts() > wanted)
            game->RemoveOneHeart();
    } else {
        game->AddBooster(BoosterNamed(name), wanted - Owned(name));
    }
}

bool Owns(Arguments& arguments, std::string& seen)
{
    const int wanted = arguments.Integer();
    const int owned = Owned(arguments.Word());
    seen = std::to_string(owned);
    return owned == wanted;
}

bool IsPlayable(Arguments&, std::string&)
{
    return Match3Engine::SessionAssistant::IsPlaying() && !Match3Engine::ControlAssistant::IsLocked();
}

const Registered<ScriptCommand> commands{
    {"own", "COUNT coins|stars|lives|BOOSTER", "Leaves the player with exactly that many.", Own},
};
const Registered<Condition> conditions{
    {"owns", "COUNT coins|stars|lives|BOOSTER", "The player has exactly that many.", Owns},
    {"playable", "", "The level runs and takes input.", IsPlayable},
};

} // namespace
} // namespace gametool
