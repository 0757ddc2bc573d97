#pragma once

#include "engine/base/Enum.h"

#include <memory>

namespace Business {

class BusinessItem;

/// Makes an empty business of a kind chosen by number.
class BusinessFabrica {
public:
    ENGINE_NESTED_ENUM(BusinessType, TimedAction, TimedCurrency, DailyAction, DailyCurrency, AdsTimedAction);

    /// Not initialised; empty for a number that names no kind.
    static std::shared_ptr<BusinessItem> GetBusinessItem(BusinessType type);
};

} // namespace Business
