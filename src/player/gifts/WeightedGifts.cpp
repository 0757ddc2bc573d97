/*
 * Grants the gifts that are drawn by weight; the draw itself is made by the pack, and ApplyGift
 * here only pays the result. Currency, boosters and lives pass Value() on as an amount. The timed
 * kinds take it as minutes and store the seconds in timeInSeconds before starting the period.
 */
#include "player/gifts/WeightedGifts.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"

ENGINE_TYPE(WeightedGiftNode, GiftNode);
ENGINE_TYPE(WeightedCurrencyGift, WeightedGiftNode);
ENGINE_TYPE(WeightedBoosterGift, WeightedGiftNode);
ENGINE_TYPE(WeightedInfinityCollectGift, WeightedGiftNode);
ENGINE_TYPE(WeightedInfinityLivesGift, WeightedGiftNode);
ENGINE_TYPE(WeightedLivesNode, WeightedGiftNode);
ENGINE_TYPE(WeightedInfinityBoosterGift, WeightedBoosterGift);

namespace {

// Gives the timed booster that a booster type stands for, or nothing for a type that isn't timed.
// A new timed type needs a case here, or its gift grants nothing.
std::optional<TimedBooster> PeriodOf(BoosterType type)
{
    switch (type) {
    case BoosterType::Timed_FishFly: return TimedBooster::FishFly;
    case BoosterType::Timed_Rainbow: return TimedBooster::Rainbow;
    case BoosterType::Timed_StrippedBomb: return TimedBooster::StrippedBomb;
    case BoosterType::Timed_Splash: return TimedBooster::Splash;
    case BoosterType::Timed_Square: return TimedBooster::SquareBomb;
    default: return {};
    }
}

} // namespace

void WeightedGiftNode::Describe(engine::TypeBuilder<WeightedGiftNode>& type)
{
    // The minimum and maximum don't limit Value(): no ApplyGift here reads them.
    ENGINE_FIELDS(type, weight, _minValue, _maxValue);
}

void WeightedCurrencyGift::Describe(engine::TypeBuilder<WeightedCurrencyGift>& type)
{
    ENGINE_FIELDS(type, valueType);
}

void WeightedCurrencyGift::ApplyGift()
{
    GameController::Instance()->AddCurrency(Value(), valueType);
}

void WeightedBoosterGift::Describe(engine::TypeBuilder<WeightedBoosterGift>& type)
{
    ENGINE_FIELDS(type, valueType);
}

void WeightedBoosterGift::ApplyGift()
{
    GameController::Instance()->AddBooster(valueType, Value());
}

void WeightedInfinityBoosterGift::Describe(engine::TypeBuilder<WeightedInfinityBoosterGift>& type)
{
    // The kind of booster is described by the base class, WeightedBoosterGift, so only the period
    // is added.
    ENGINE_FIELDS(type, timeInSeconds);
}

void WeightedInfinityBoosterGift::ApplyGift()
{
    // A value of 30 gives 1800 seconds. This replaces whatever timeInSeconds held, and applying
    // the gift again gives the same period, as it is worked out from Value() each time.
    timeInSeconds = Value() * 60;
    if (const auto period = PeriodOf(valueType))
        GameController::Instance()->UseInfinityTimed(*period, timeInSeconds);
}

void WeightedInfinityCollectGift::Describe(engine::TypeBuilder<WeightedInfinityCollectGift>& type)
{
    ENGINE_FIELDS(type, valueType, timeInSeconds);
}

void WeightedInfinityCollectGift::ApplyGift()
{
    // Minutes to seconds, as for the timed boosters: 15 becomes 900.
    timeInSeconds = Value() * 60;
    GameController::Instance()->UseInfinityDouble(valueType, timeInSeconds);
}

void WeightedInfinityLivesGift::Describe(engine::TypeBuilder<WeightedInfinityLivesGift>& type)
{
    ENGINE_FIELDS(type, timeInSeconds);
}

void WeightedInfinityLivesGift::ApplyGift()
{
    timeInSeconds = Value() * 60;
    GameController::Instance()->UseInfinityLives(timeInSeconds);
}

void WeightedLivesNode::ApplyGift()
{
    // Unlike LivesGiftNode, this doesn't check for full hearts first.
    GameController::Instance()->RefillHearts(Value(), false);
}
