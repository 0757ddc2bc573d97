#pragma once

#include "core/Basics.h"
#include "core/LanguageCode.h"
#include "ui/UiFwd.h"

/// One picture that has words in it.
struct ImageLocalizedGroup {
    static void Describe(TypeBuilder<ImageLocalizedGroup>& type);

    std::string imageKey;
    Asset<engine::Sprite> imageSprite;
};

/// One language's pictures, by key. A sprite is named "LANGUAGE_key".
class LocalizedImagesSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<LocalizedImagesSettings>& type);

    /// What follows the last "_" of a sprite's name.
    static std::string KeyOf(const std::string& spriteName) { return spriteName.substr(spriteName.rfind('_') + 1); }
    /// Takes the keys that are missing from the sprites' names.
    void IniListKey();
    Asset<engine::Sprite> FindSprite(const std::string& imageKey) const;

    std::vector<ImageLocalizedGroup> imageList;
    LanguageCode lanCodeOfSettings = LanguageCode::N;
};
