#pragma once

#include "engine/data/OrderedMap.h"
#include "town/shop/ShopStatus.h"

/// One look that a building can be given.
struct BuildingSkinOption {
    Shop::Status status = Shop::Status::locked;
    bool Purchased = false;
};

/// A building of the town.
class Building {
public:
    ENGINE_NESTED_ENUM(State, Default, Progress, Building, WaitingForButton, Built, Customizeable);

    engine::OrderedMap<std::string, BuildingSkinOption> SkinOptions;
};
