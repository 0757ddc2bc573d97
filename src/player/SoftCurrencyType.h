#pragma once

#include "engine/base/Enum.h"

/// The kinds of thing in the player's wallet. The numbers are stored in saves, the names in level files.
ENGINE_ENUM(SoftCurrencyType, Stars, Coins, Materials, BarrelOfHoney, Shield, Hallowen = 1000, NewYear2017 = 1001);
