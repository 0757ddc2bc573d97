#pragma once

#include "analytics/AnalyticsConstants.h"

class GiftNode;

/// Names gifts for the back office.
struct GiftAnaliticsUtils {
    /// An empty product for null, and for a gift that is neither a currency, a booster nor hearts.
    static AnalyticsConstants::Product GetProductIdAndNameByGift(const GiftNode* gift);
};
