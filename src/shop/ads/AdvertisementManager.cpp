#include "shop/ads/AdvertisementManager.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AdvertisementManager, engine::Component);

std::string AdvertisementManager::getAdvertiserId() const
{
    Pending();
    return {};
}
