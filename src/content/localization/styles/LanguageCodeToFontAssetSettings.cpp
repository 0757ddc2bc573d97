/*
 * Looks up the name of a language's font in a list filled from data.
 */
#include "content/localization/styles/LanguageCodeToFontAssetSettings.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(LanguageCodeToFontAssetSettings, engine::Resource);

void LanguageCodeToFontAsset::Describe(TypeBuilder<LanguageCodeToFontAsset>& type)
{
    ENGINE_FIELDS(type, code, fontAssetName);
}

void LanguageCodeToFontAssetSettings::Describe(TypeBuilder<LanguageCodeToFontAssetSettings>& type)
{
    ENGINE_FIELDS(type, languageCodeToFontAssetsList);
}

std::string LanguageCodeToFontAssetSettings::GetFontAssetName(LanguageCode code) const
{
    const auto found = std::ranges::find(languageCodeToFontAssetsList, code, &LanguageCodeToFontAsset::code);
    // A listed language whose data sets no fontAssetName gives the default "Font_Cake SDF", not an
    // empty string; of duplicates, the first entry wins.
    return found != languageCodeToFontAssetsList.end() ? found->fontAssetName : "";
}
