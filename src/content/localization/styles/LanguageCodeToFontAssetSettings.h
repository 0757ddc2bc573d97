#pragma once

#include "core/Basics.h"
#include "core/LanguageCode.h"

/// The name of one language's font within its bundle.
struct LanguageCodeToFontAsset {
    static void Describe(TypeBuilder<LanguageCodeToFontAsset>& type);

    LanguageCode code = LanguageCode::N;
    std::string fontAssetName = "Font_Cake SDF";
};

/// Which font each language is written in.
class LanguageCodeToFontAssetSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<LanguageCodeToFontAssetSettings>& type);

    /// Empty for a language that is not listed.
    std::string GetFontAssetName(LanguageCode code) const;

    std::vector<LanguageCodeToFontAsset> languageCodeToFontAssetsList;
};
