/*
 * Compiles the plural rules of the current language once, in the constructor, and later picks a
 * plural key by testing them in order.
 */
#include "content/localization/PluralisationForms.h"

#include "content/localization/Language.h"
#include "engine/data/Strings.h"
#include <regex>

PluralisationForms::PluralisationForms()
{
    for (const std::string& pattern : engine::Split(Language::Get("plural_forms", "Common"), ';')) {
        try {
            _regexs.emplace_back(
                [rule = std::regex(pattern)](const std::string& number) { return std::regex_search(number, rule); });
        } catch (const std::regex_error&) {
            engine::LogError("The plural rule \"{}\" is malformed", pattern);
            // The malformed rule keeps its place, because dropping it would shift the N of the
            // rules after it.
            _regexs.emplace_back([](const std::string&) { return false; });
        }
    }
}

std::string PluralisationForms::GetPluralizedKey(const std::string& key, const std::string& number) const
{
    // With the rules "^1$;^[2-4]$", "1" gives pf0, "3" gives pf1 and "7" gives pf2. The search is
    // not anchored: a bare "1" would match "21" too.
    const auto rule = std::ranges::find_if(_regexs, [&](const auto& matches) { return matches(number); });
    return fmt::format("{}.pf{}", key, rule - _regexs.begin());
}
