#pragma once

#include "engine/base/Enum.h"

/// The kinds of booster. The numbers index the stock in the save; the names are used in text keys and analytics.
ENGINE_ENUM(BoosterType, Bomb_H, Bomb_V, Bomb_FishFly, Bomb_Square, Bomb_X, Bomb_Rainbow, WoodenSpoon, OvenMitten,
            PastryBag, CakeSpade, BonusMoves, BonusTime, Bomb_H_V, Bomb_X_Square, Bomb_Rainbow_Square, Bomb_Splash,
            Timed_FishFly, Timed_Rainbow, Timed_StrippedBomb, Timed_Splash, Timed_Square, BonusMoves2, BonusMoves3);

inline constexpr int BoosterTypeCount = static_cast<int>(BoosterType::BonusMoves3) + 1;
