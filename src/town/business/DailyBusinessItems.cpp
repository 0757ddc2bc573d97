/*
 * Limits businesses to a number of uses a day and pays the income of the currency kind. Ready both
 * answers and resets: the first call on a new day clears the counter. Code that reads or raises
 * the counter must therefore call Ready first, as GetIncome does.
 */
#include "town/business/DailyBusinessItems.h"

#include "core/NumberTexts.h"
#include "engine/data/Clock.h"
#include "game/GameController.h"

namespace Business {

namespace {

constexpr char NotReadyText[] = "Not ready!";

[[noreturn]] void NotImplemented(const char* what)
{
    throw engine::Error("{} is not implemented", what);
}

} // namespace

// With maxCount 3, a counter of 2 still allows a use and 3 doesn't; the first call on another day
// sets it to 0 and allows uses again. The stored day starts at 0, which no date has, so the very
// first call always resets.
bool DailyBusinessItem::Ready()
{
    const int today = engine::Clock::LocalNow().Day();
    if (today == day)
        return counter < maxCount;
    day = today;
    counter = 0;
    return maxCount > 0;
}

void DailyActionBusiness::Init(const std::string& name, int maxLvl, int price, int maxCount, BuildType buildType,
                               State state, SoftCurrencyType currencyType, Type type)
{
    this->name = name;
    this->maxLvl = maxLvl;
    this->price = price;
    this->maxCount = maxCount;
    this->buildType = buildType;
    this->state = state;
    this->currencyType = currencyType;
    this->type = type;
    LoadBuildingTemplate();
}

std::string DailyActionBusiness::GetCloudInfo()
{
    NotImplemented("The cloud of a daily action business");
}

void DailyActionBusiness::Action()
{
    ReportUse();
    NotImplemented("A daily action business");
}

void DailyActionBusiness::CloudAction()
{
    ReportUse();
    NotImplemented("A daily action business");
}

std::string RouletteDailyActionBusiness::GetCloudInfo()
{
    return Ready() ? "Ready" : "NotReady";
}

void DailyCurrencyBusiness::Init(const std::string& name, const std::vector<int>& income, int maxLvl, int price,
                                 int maxCount, BuildType buildType, State state, SoftCurrencyType currencyType,
                                 SoftCurrencyType incomeCurrencyType, Type type)
{
    this->name = name;
    this->income = income;
    this->maxLvl = maxLvl;
    this->price = price;
    this->maxCount = maxCount;
    this->buildType = buildType;
    this->state = state;
    this->currencyType = currencyType;
    this->incomeCurrencyType = incomeCurrencyType;
    this->type = type;
    LoadBuildingTemplate();
}

std::string DailyCurrencyBusiness::GetCloudInfo()
{
    // The income is looked up only when ready; at() throws if the list has no entry for the level.
    return Ready() ? NumberTexts::Amount(income.at(level)) : NotReadyText;
}

void DailyCurrencyBusiness::Action()
{
    GetIncome();
    ReportUse();
}

void DailyCurrencyBusiness::GetIncome()
{
    if (!Ready())
        return;
    SetActiveCloud(false);
    // Read before any currency is added, so a level without an entry throws with the balance and
    // the counter unchanged.
    const int add = income.at(level);
    GameController::Instance()->AddCurrency(add, incomeCurrencyType);
    ReportIncome(incomeCurrencyType, add, "daily");
    // Counted last, so a payout that throws doesn't use up one of the day's uses.
    counter++;
}

} // namespace Business
