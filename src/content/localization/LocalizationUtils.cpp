/*
 * Turns a key and a number into a text: the current plural rules pick the key's form, and
 * Language::Get looks that up in the sheet.
 */
#include "content/localization/LocalizationUtils.h"

#include "content/localization/Language.h"
#include "content/localization/PluralisationForms.h"

std::string LocalizationUtils::GetPluralized(const std::string& key, const std::string& sheetTitle, int number)
{
    return Language::Get(Language::CurrentPf().GetPluralizedKey(key, std::to_string(number)), sheetTitle);
}
