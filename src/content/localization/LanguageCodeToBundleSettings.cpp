/*
 * Looks up the content bundle of a language in a list filled from data, and answers with an
 * optional name.
 */
#include "content/localization/LanguageCodeToBundleSettings.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(LanguageCodeToBundleSettings, engine::Resource);

void LanguageCodeToBundle::Describe(TypeBuilder<LanguageCodeToBundle>& type)
{
    ENGINE_FIELDS(type, lanCode, bundleName);
}

void LanguageCodeToBundleSettings::Describe(TypeBuilder<LanguageCodeToBundleSettings>& type)
{
    ENGINE_FIELDS(type, languageCodeToBundleList);
}

std::optional<std::string> LanguageCodeToBundleSettings::GetBundleName(LanguageCode code) const
{
    const auto found = std::ranges::find(languageCodeToBundleList, code, &LanguageCodeToBundle::lanCode);
    // An unlisted language gives nullopt, while a listed one with an empty bundleName gives an
    // empty string; of duplicates, the first entry wins.
    return found != languageCodeToBundleList.end() ? std::optional(found->bundleName) : std::nullopt;
}
