// The slots of the periods during which a booster is free or something counts double. The numbers index the save.
#pragma once

#include "engine/base/Enum.h"

ENGINE_ENUM(CollectType, Chip, Key, Star, Shield);
inline constexpr int CollectTypeCount = 4;

ENGINE_ENUM(TimedBooster, FishFly, Rainbow, StrippedBomb, SquareBomb, Splash);
inline constexpr int TimedBoosterCount = 5;
