#pragma once

#include "core/Basics.h"
#include "core/LanguageCode.h"

/// The bundle that holds one language.
struct LanguageCodeToBundle {
    static void Describe(TypeBuilder<LanguageCodeToBundle>& type);

    LanguageCode lanCode = LanguageCode::N;
    std::string bundleName;
};

/// Which languages come in a content bundle.
class LanguageCodeToBundleSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<LanguageCodeToBundleSettings>& type);

    std::optional<std::string> GetBundleName(LanguageCode code) const;

    std::vector<LanguageCodeToBundle> languageCodeToBundleList;
};
