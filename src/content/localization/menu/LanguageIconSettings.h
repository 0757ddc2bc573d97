#pragma once

#include "core/Basics.h"
#include "core/LanguageCode.h"
#include "ui/UiFwd.h"

/// The emblem of one language.
struct LanguageIcon {
    static void Describe(TypeBuilder<LanguageIcon>& type);

    LanguageCode code = LanguageCode::N;
    Asset<engine::Sprite> icon;
};

/// The emblems of the languages.
class LanguageIconSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<LanguageIconSettings>& type);

    std::vector<LanguageIcon> icons;
};
