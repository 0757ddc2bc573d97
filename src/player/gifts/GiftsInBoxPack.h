#pragma once

#include "player/gifts/GiftBoxSize.h"
#include "player/gifts/WeightedGifts.h"

/// What a gift box may hold: how many gifts to draw of each sort, and the lists to draw them from.
class GiftsInBoxPack : public engine::Resource {
public:
    template <class Gift>
    using List = std::vector<engine::Asset<Gift>>;

    static void Describe(engine::TypeBuilder<GiftsInBoxPack>& type);

    List<WeightedCurrencyGift>& GetCurrencyList() { return currencyLists; }
    List<WeightedLivesNode>& GetLiveList() { return liveLists; }
    List<WeightedInfinityLivesGift>& GetInfiniteLivesList() { return unlimitedLivesLists; }
    List<WeightedGiftNode>& GetSingleGiftNodeList() { return singleGiftNodeList; }

    std::string packName = "Packs";
    GiftBoxSize giftBoxSize{};
    int boosterAmount = 0;
    List<WeightedBoosterGift> boosterLists;
    int currencyAmount = 0;
    List<WeightedCurrencyGift> currencyLists;
    int liveAmount = 0;
    List<WeightedLivesNode> liveLists;
    int generatingUnlimitedLivesGift = 0;
    List<WeightedInfinityLivesGift> unlimitedLivesLists;
    List<WeightedGiftNode> singleGiftNodeList;
};
