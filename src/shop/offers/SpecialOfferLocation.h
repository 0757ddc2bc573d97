#pragma once

#include "engine/base/Enum.h"

/// Where an offer may be shown. Each value is a place of its own, though some look like sums of others: an offer is
/// shown only where its value is the one asked for.
ENGINE_ENUM(SpecialOfferLocation, None = 0, Default = 1, Game = 2, Bank = 4, NoLives = 8, DefaultOrNoLives = 9,
            OutOfMove = 14, Discount = 15, PiggyBank = 16, BankBoosters = 22);
