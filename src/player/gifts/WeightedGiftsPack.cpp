#include "player/gifts/WeightedGiftsPack.h"

#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(WeightedGiftsPack, BasePack);

void WeightedGiftsPack::Describe(TypeBuilder<WeightedGiftsPack>& type)
{
    ENGINE_REQUIRED(type, giftList);
    ENGINE_FIELDS(type, giftBoxSize);
}

WeightedGiftsPack::Collection& WeightedGiftsPack::Gifts()
{
    if (!gifts)
        gifts.emplace().SetCollection(giftList);
    return *gifts;
}

Asset<WeightedGiftNode> WeightedGiftsPack::Draw()
{
    // A pick takes two values of the saved sequence: the first is only logged, the second chooses.
    int index = 0;
    Gifts().GetRandomWeightedItem(index);
    Log("1007 RandFuncs.Sample(this._weights) ={}", index);
    return Gifts().GetRandomWeightedItem(index);
}

Asset<GiftNode> WeightedGiftsPack::GetGift(int index)
{
    if (index >= 0 && index < std::ssize(giftList))
        return giftList.at(index);
    if (giftList.empty()) {
        LogError("[Warning] Empty gift list in [{}].", giftsName);
        return {};
    }
    LogMissingGift(index);
    return Draw();
}

void WeightedGiftsPack::ApplyAllGifts()
{
    // A drawn refill of several lives saves once for each.
    PayInOneSave([this] { Draw()->ApplyGift(); });
}

void WeightedGiftsPack::SendRequestAllGifts()
{
    int index = 0;
    Gifts().GetRandomWeightedItem(index);
    SendRequest(index);
}
