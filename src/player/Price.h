/*
 * Couples an amount with its currency, 0 stars unless set, and looks the icon up when asked
 * instead of storing it.
 */
#pragma once

#include "core/Basics.h"
#include "player/SoftCurrencyType.h"
#include "ui/UiFwd.h"

/// An amount of one currency.
struct Price {
    static constexpr int NoPrice = -1;

    static void Describe(TypeBuilder<Price>& type);

    Asset<engine::Sprite> GetIcon() const;

    SoftCurrencyType currencyType = SoftCurrencyType::Stars;
    int value = 0;
};
