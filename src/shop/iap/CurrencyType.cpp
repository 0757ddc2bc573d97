/*
 * Maps a price's currency text to its enum value through a fixed table with lower-case keys.
 */
#include "shop/iap/CurrencyType.h"

#include <algorithm>
#include <cctype>
#include <map>

CurrencyType CurrencyTypeExtensions::GetCurrencyType(const std::string& text)
{
    static const std::map<std::string, CurrencyType> table = {
        {"$", CurrencyType::RealMoney}, {"coins", CurrencyType::GameMoney}, {"group", CurrencyType::Group}};
    std::string lower = text;
    // The letter is taken as unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto found = table.find(lower);
    return found != table.end() ? found->second : CurrencyType::RealMoney;
}
