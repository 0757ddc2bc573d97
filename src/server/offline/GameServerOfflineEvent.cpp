/*
 * Captures a snapshot of the player's progress, currencies, boosters and lives when an event is
 * built, and converts the event's type to and from its text name. Both conversions go through one
 * name table.
 */
#include "server/offline/GameServerOfflineEvent.h"

#include "game/GameController.h"
#include "game/app/AppUtils.h"

namespace {

// Kept in the order of GameServerOfflineEventType, since a name's position is its enum value:
// "SET_LEVEL" at 1 is SetLevel.
constexpr std::array<std::string_view, 10> TypeNames{
    "CONNECT",        "SET_LEVEL",       "DISCONNECT",        "SEND_TRANSACTION", "TRANSACTION_RESULT",
    "PROGRESS_START", "PROGRESS_FINISH", "PRODUCT_MOVEMENTS", "USER_PROFILE",     "LOGIN"};

} // namespace

GameServerOfflineEvent::GameServerOfflineEvent(GameServerOfflineEventType eventType, bool online,
                                               std::int64_t customTime, engine::Json rest)
{
    // Without a controller the arguments are dropped too: the event stays a Connect with time 0.
    if (!GameController::HasInstance())
        return;
    const GameController& game = *GameController::Instance();
    this->eventType = eventType;
    this->online = online;
    this->rest = std::move(rest);
    level = game.GetMatch3Level();
    // Stays 0 until an area is unlocked.
    secondary_level = game.IsAnyAreaUnlocked() ? game.GetMatch3Level("Materials", Match3Type::Additional) : 0;
    coins = game.GetCoins();
    keys = game.GetStars();
    materials = game.GetCurrency(SoftCurrencyType::Materials);
    booster_hammer = game.GetBoosterCount(BoosterType::WoodenSpoon);
    booster_two_bombs = game.GetBoosterCount(BoosterType::Bomb_FishFly);
    booster_lightning = game.GetBoosterCount(BoosterType::Bomb_Rainbow);
    booster_dynamite_and_lightning = game.GetBoosterCount(BoosterType::PastryBag);
    lives = game.GetHearts();
    time = customTime != 0 ? customTime : AppUtils::GetCurrentUnixTimestampMillis();
}

std::string GameServerOfflineEvent::type() const
{
    return std::string(TypeNames.at(static_cast<size_t>(eventType)));
}

void GameServerOfflineEvent::SetType(std::string_view name)
{
    const auto found = std::ranges::find(TypeNames, name);
    // Throws before the assignment, so an unknown name leaves the old type in place.
    if (found == TypeNames.end())
        throw engine::Error("Not supported event type {}", name);
    eventType = static_cast<GameServerOfflineEventType>(found - TypeNames.begin());
}
