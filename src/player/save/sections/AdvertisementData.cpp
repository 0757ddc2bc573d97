#include "player/save/sections/AdvertisementData.h"

#include "engine/reflect/Describe.h"
#include "shop/ads/AdvertisementManager.h"

void AdvertisementData::SAdvertisement::Describe(engine::TypeBuilder<SAdvertisement>& type)
{
    ENGINE_FIELDS(type, playType, time);
}

void AdvertisementData::Describe(engine::TypeBuilder<AdvertisementData>& type)
{
    ENGINE_FIELDS(type, showAskPopup, advertisements);
}

void AdvertisementData::Update()
{
    // The ask flag is not written back: it keeps the value it was read with.
    if (AdvertisementManager::HasInstance())
        advertisements = AdvertisementManager::Instance()->advertisements;
}

void AdvertisementData::Apply()
{
    if (AdvertisementManager::HasInstance())
        AdvertisementManager::Instance()->ApplyRecords(*this);
}
