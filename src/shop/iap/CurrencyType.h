#pragma once

#include "engine/base/Enum.h"

#include <string>

/// What an offer's price is paid in.
ENGINE_ENUM(CurrencyType, RealMoney = 0, GameMoney = 1, Group = 2);

class CurrencyTypeExtensions {
public:
    /// "$", "coins" or "group", in any letter case; any other text is real money.
    static CurrencyType GetCurrencyType(const std::string& text);
};
