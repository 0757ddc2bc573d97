#include "player/save/sections/AdvertisementData.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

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
    Pending();
}

void AdvertisementData::Apply()
{
    Pending();
}
