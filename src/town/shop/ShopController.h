#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "town/shop/ShopStatus.h"

/// Something that the decoration shop sells.
struct ShopItem {
    virtual ~ShopItem() = default;

    Shop::Status status = Shop::Status::locked;
};

struct BuildingShopItem : ShopItem {
    std::string buildingName;
    std::string skinName;
};

/// The decoration shop.
class ShopController : public MonoSingleton<ShopController> {
public:
    std::string ShopFUEName() const
    {
        Pending();
        return {};
    }

    std::vector<std::shared_ptr<ShopItem>> shopItems;
    bool isAvailable = false;
    bool isShopFUEWatched = false;
};
