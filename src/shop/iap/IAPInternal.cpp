/*
 * Builds the id of a purchase attempt and writes it to the key-value store, where the lookup finds
 * it by product key.
 */
#include "shop/iap/IAPInternal.h"

#include "core/DateTimeUtils.h"
#include "engine/data/KeyValueStore.h"
#include "server/GameServer.h"

#include <fmt/format.h>

using namespace engine;

std::string IAPInternal::GenerateInternalId(const std::string& productKey) const
{
    const std::string id = fmt::format("{}.{}.{}.{}", GetStoreId(), productKey, GameServer::Instance().GetUserTag(),
                                       DateTimeUtils::GetCurrentTimeInMs());
    // Each new attempt replaces the product's former id.
    KeyValueStore::SetString(KeyPrefix + productKey, id);
    KeyValueStore::Save();
    return id;
}

std::string IAPInternal::GetInternalId(const std::string& productKey) const
{
    const std::string stored = KeyValueStore::GetString(KeyPrefix + productKey);
    // Asking for an id can therefore write to the store.
    return stored.empty() ? GenerateInternalId(productKey) : stored;
}
