/*
 * Describes the data that says which languages ship, and turns a language text into its enum
 * value, with a fallback for text that does not parse.
 */
#include "content/localization/LocalizationSettings.h"

#include "engine/data/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(LocalizationSettings, Resource);

void LanguageGroup::Describe(TypeBuilder<LanguageGroup>& type)
{
    ENGINE_FIELDS(type, key, languages);
}

// UIChangeLanguageMenu compares lanString exactly with the codes in Language::languageFilter, so
// "en" would not match "EN".
void LanguageStringToTextImage::Describe(TypeBuilder<LanguageStringToTextImage>& type)
{
    ENGINE_FIELDS(type, lanString, textImage);
}

void LocalizationSettings::Describe(TypeBuilder<LocalizationSettings>& type)
{
    ENGINE_FIELDS(type, sheetTitles, useSystemLanguagePerDefault, defaultLangCode, availableLanguageGroup,
                  availableLanguageTextImage);
}

LanguageCode LocalizationSettings::GetLanguageEnum(const std::string& text)
{
    const std::optional<LanguageCode> code = ParseEnum<LanguageCode>(text);
    if (code)
        Log("GetLanguageCode: {}", EnumName(*code));
    else
        Log("ERORR: There is no language: [{}]", ToUpper(text));
    // The result does not show that the fallback was taken: unknown text gives EN just as "EN"
    // does, and only the log differs.
    return code.value_or(LanguageCode::EN);
}
