#pragma once

#include "player/gifts/GiftBoxSize.h"
#include "player/gifts/WeightedGifts.h"

/// The gift box that the player opens when the highest level reaches an area's level.
class AreaRewards : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<AreaRewards>& type);

    int index = 0;
    /// The highest level at which the box is given.
    int level = 0;
    GiftBoxSize giftBoxSize{};
    std::vector<engine::Asset<WeightedGiftNode>> singleGiftNodeList;
};
