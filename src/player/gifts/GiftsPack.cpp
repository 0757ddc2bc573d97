/*
 * Grants the gifts of a pack at once or sends them to the inbox as requests. Granting runs inside
 * PayInOneSave, which holds back saves while the gifts are paid and then saves once.
 */
#include "player/gifts/GiftsPack.h"

#include "engine/reflect/Describe.h"
#include "player/HeldSaves.h"
#include "social/inbox/RequestsManager.h"

using namespace engine;

ENGINE_TYPE(BasePack, Resource);
ENGINE_TYPE(GiftsPack, BasePack);

void BasePack::Describe(engine::TypeBuilder<BasePack>& type)
{
    ENGINE_FIELDS(type, giftsName);
}

void BasePack::LogMissingGift(int index) const
{
    LogError("[Warning] There is no index [{}] in [{}] gift.", index, giftsName);
}

void BasePack::PayInOneSave(const std::function<void()>& pay)
{
    // Without a storage controller the gifts are still paid, with no hold and no save.
    const Ref<StorageController> storage = StorageController::Instance();
    if (!storage)
        return pay();
    {
        // The inner scope ends the hold before SaveAll runs, so the final save isn't held back
        // too.
        const HeldSaves held(*storage);
        pay();
    }
    storage->SaveAll(false);
}

void BasePack::SendRequest(int index) const
{
    RequestsManager::Instance()->AddRequest(RequestInfo::Gift(giftsName, index));
}

void GiftsPack::Describe(engine::TypeBuilder<GiftsPack>& type)
{
    ENGINE_FIELDS(type, giftList);
}

Asset<GiftNode> GiftsPack::GetGift(int index)
{
    // A stored request may carry any number: one below zero is missing as one past the end is.
    if (index >= 0 && index < std::ssize(giftList))
        return giftList.at(index);
    LogMissingGift(index);
    return {};
}

void GiftsPack::ApplyAllGifts()
{
    PayInOneSave([this] {
        for (const auto& gift : giftList)
            gift->ApplyGift();
    });
}

// A request is built from the pack's name and an index, so reordering giftList changes which gift
// GetGift returns for an index sent earlier.
void GiftsPack::SendRequestAllGifts() const
{
    for (int index = 0; index < std::ssize(giftList); ++index)
        SendRequest(index);
}
