#pragma once

#include "core/Basics.h"
#include "core/LanguageCode.h"
#include "ui/UiFwd.h"

/// Languages that ship together.
struct LanguageGroup {
    static void Describe(TypeBuilder<LanguageGroup>& type);

    std::string key;
    std::vector<LanguageCode> languages;
};

/// The picture of a language's name in the language menu.
struct LanguageStringToTextImage {
    static void Describe(TypeBuilder<LanguageStringToTextImage>& type);

    std::string lanString;
    Asset<engine::Sprite> textImage;
};

/// Which languages the game ships, and which it starts in.
class LocalizationSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<LocalizationSettings>& type);

    /// Letter case is ignored; an unknown code is English.
    static LanguageCode GetLanguageEnum(const std::string& text);

    std::vector<std::string> sheetTitles;
    bool useSystemLanguagePerDefault = true;
    std::string defaultLangCode = "EN";
    std::vector<LanguageGroup> availableLanguageGroup;
    std::vector<LanguageStringToTextImage> availableLanguageTextImage;
};
