/*
 * Looks up a tab's texts in the shop sheet, under keys such as "Animals.Name".
 */
#include "town/shop/ShopType.h"

#include "content/localization/Language.h"
#include "core/KelpConstants.h"

std::string ShopType::Text(const std::string& suffix) const
{
    return Language::Get(Key() + suffix, KelpConstants::LOCALIZATION_SHEET_SHOP);
}
