/*
 * Turns a business kind into a new, default-constructed item of the matching class.
 */
#include "town/business/BusinessFabrica.h"

#include "town/business/DailyBusinessItems.h"
#include "town/business/TimedBusinessItems.h"

namespace Business {

std::shared_ptr<BusinessItem> BusinessFabrica::GetBusinessItem(BusinessType type)
{
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // without one. A value outside the enum reaches the null return.
    switch (type) {
    case BusinessType::TimedAction: return std::make_shared<TimedActionBusiness>();
    case BusinessType::TimedCurrency: return std::make_shared<TimedCurrencyBusiness>();
    case BusinessType::DailyAction: return std::make_shared<DailyActionBusiness>();
    case BusinessType::DailyCurrency: return std::make_shared<DailyCurrencyBusiness>();
    case BusinessType::AdsTimedAction: return std::make_shared<AdsTimedActionBusiness>();
    }
    return nullptr;
}

} // namespace Business
