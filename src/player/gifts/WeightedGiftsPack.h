#pragma once

#include "player/gifts/GiftBoxSize.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/WeightedGifts.h"

/// A pack that grants one of its gifts, drawn by weight. It must not be empty.
class WeightedGiftsPack : public BasePack {
public:
    using Collection = WeightedCollection<engine::Asset<WeightedGiftNode>>;

    static void Describe(engine::TypeBuilder<WeightedGiftsPack>& type);

    Collection& Gifts();
    /// Past the end, a drawn gift.
    engine::Asset<GiftNode> GetGift(int index) override;
    void ApplyAllGifts() override;
    /// Puts the drawn gift into the player's inbox instead.
    void SendRequestAllGifts();

    std::vector<engine::Asset<WeightedGiftNode>> giftList;
    GiftBoxSize giftBoxSize{};

private:
    engine::Asset<WeightedGiftNode> Draw();

    std::optional<Collection> gifts;
};
