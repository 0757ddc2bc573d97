#pragma once

#include "engine/base/Enum.h"

/// What a reward or a gift is. Offers and products name these; the numbers are not those of `BoosterType`.
ENGINE_ENUM(RewardType, None, Coins, Bomb_Stripped, Bomb_Square, Bomb_FishFly, Bomb_Rainbow, Bomb_Splash, WoodenSpoon,
            OvenMitten, PastryBag, CakeSpade, LivesRefill, OneLiveRefill, FiveMoves, ThreeMoves, RandomCoins, Lives,
            Timed_Lives, Timed_FishFly, Timed_Rainbow, Timed_Splash, Timed_StrippedBomb, Timed_SquareBomb, OneMove,
            Collected_Chip, Collected_Key, Collected_Star, Collected_Shield, EpisodePhoto);
