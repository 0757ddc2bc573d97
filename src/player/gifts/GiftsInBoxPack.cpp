/*
 * Registers the box pack and its fields with reflection; a new member has to be added to this list
 * as well.
 */
#include "player/gifts/GiftsInBoxPack.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(GiftsInBoxPack, engine::Resource);

void GiftsInBoxPack::Describe(engine::TypeBuilder<GiftsInBoxPack>& type)
{
    ENGINE_FIELDS(type, packName, giftBoxSize, boosterAmount, boosterLists, currencyAmount, currencyLists, liveAmount,
                  liveLists, generatingUnlimitedLivesGift, unlimitedLivesLists, singleGiftNodeList);
}
