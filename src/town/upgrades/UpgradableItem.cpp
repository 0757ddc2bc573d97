/*
 * Moves a step counter towards its goal, either by a won level of the matching track or by a
 * payment. Each way in starts with CanProgress and adds one step at most, so the counter stops at
 * the goal.
 */
#include "town/upgrades/UpgradableItem.h"

#include "core/EventHelper.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "player/AdditionalMatch3Data.h"
#include "player/Price.h"

void UpgradableItem::Describe(TypeBuilder<UpgradableItem>& type)
{
    ENGINE_FIELDS(type, currentProgress, progress, match3Type, match3TypeKey);
}

void UpgradableItem::PlayLevel(const Action& onPlay)
{
    if (!CanProgress())
        return;
    // Without a game screen no window opens, yet onPlay is still called.
    if (GameController::HasInstance())
        if (const auto screen = GameController::Instance()->GameUI)
            screen->OnStartMatch3ButtonClick(match3Type, match3TypeKey);
    EventHelper::SafeCall(onPlay);
}

void UpgradableItem::TryIncreaseProgressByLevelComplete(Match3Type type, const std::string& key, const Action& onLevel)
{
    if (!CanProgress() || type != match3Type || key != match3TypeKey)
        return;
    currentProgress += 1;
    EventHelper::SafeCall(onLevel);
}

void UpgradableItem::TryIncreaseProgressByBuy(const Price& price, const Action& onBuy)
{
    if (!CanProgress() || !GameController::HasInstance())
        return;
    const auto game = GameController::Instance();
    // Payment comes before the count, so a refused one leaves the counter and the track as they
    // were.
    if (!game->TrySubstractCurrency(price.value, price.currencyType, true))
        return;
    currentProgress += 1;
    EventHelper::SafeCall(onBuy);
    // onBuy has already run here, so it sees the new step count but still the track's old level.
    if (AdditionalMatch3Data* track = game->GetMatch3Data(match3TypeKey, match3Type))
        track->level += 1;
}
