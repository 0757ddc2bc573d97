/*
 * Describes the tracker's configuration to the engine's reflection and finds a product's
 * attribution token by its full store id.
 */
#include "analytics/tracker/AppTrackerSettings.h"

#include "analytics/tracker/TrackerEvent.h"
#include "engine/reflect/Describe.h"

namespace AppTracker {

ENGINE_TYPE(AppTrackerSettings, engine::Resource);

void AppTrackerSettings::PurchaseToken::Describe(engine::TypeBuilder<PurchaseToken>& type)
{
    ENGINE_FIELDS(type, idEnd, token);
}

void AppTrackerSettings::Describe(engine::TypeBuilder<AppTrackerSettings>& type)
{
    ENGINE_FIELDS(type, logEnabled, events, storePrefix, purchaseTokens);
}

std::string AppTrackerSettings::FindPurchaseToken(const std::string& storeId) const
{
    // A linear search where the first match wins: prefix "a." and idEnd "b" match only "a.b", and
    // a later duplicate is never reached.
    for (const PurchaseToken& entry : purchaseTokens)
        if (storePrefix + entry.idEnd == storeId)
            return entry.token;
    return {};
}

} // namespace AppTracker
