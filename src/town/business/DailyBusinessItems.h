// The businesses that can be used a number of times each calendar day.
#pragma once

#include "town/business/BusinessItem.h"

namespace Business {

/// Counts its uses; the count starts again when the day of the month changes.
class DailyBusinessItem : public BusinessItem {
public:
    /// Only the day of the month is compared, so the same day of the next month keeps the count.
    bool Ready() override;

    /// The day of the month of the last reset.
    int day = 0;
    /// Uses today.
    int counter = 0;
    /// Uses a day.
    int maxCount = 0;
};

/// An action that is not made yet: every use fails after it has counted.
class DailyActionBusiness : public DailyBusinessItem {
public:
    virtual void Init(const std::string& name, int maxLvl, int price, int maxCount, BuildType buildType, State state,
                      SoftCurrencyType currencyType, Type type);

    std::string GetCloudInfo() override;
    void Action() override;
    void CloudAction() override;
};

/// A wheel of fortune, not made yet either.
class RouletteDailyActionBusiness : public DailyActionBusiness {
public:
    std::string GetCloudInfo() override;
};

/// Pays an income a few times a day.
class DailyCurrencyBusiness : public DailyBusinessItem {
public:
    void Init(const std::string& name, const std::vector<int>& income, int maxLvl, int price, int maxCount,
              BuildType buildType, State state, SoftCurrencyType currencyType, SoftCurrencyType incomeCurrencyType,
              Type type);

    std::string GetCloudInfo() override;
    void Action() override;
    void CloudAction() override { Action(); }
    /// Pays out and counts the use, when ready.
    void GetIncome();

    SoftCurrencyType incomeCurrencyType = SoftCurrencyType::Stars;
    /// For each level.
    std::vector<int> income;
};

} // namespace Business
