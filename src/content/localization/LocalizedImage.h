#pragma once

#include "content/localization/ILocalize.h"
#include "core/Basics.h"
#include "ui/UiFwd.h"

namespace engine {
class SpriteRenderer;
}

/// Keeps an image, a sprite or a skeleton that has words in it in the current language.
class LocalizedImage : public Component, public ILocalize {
public:
    static void Describe(TypeBuilder<LocalizedImage>& type);

    void DoLocalizeImages();

    void OnStart() override { DoLocalizeImages(); }
    void OnLanguageSwitch() override { DoLocalizeImages(); }

    /// Stands for the name of the sprite while none is shown.
    std::string key;
    Ref<engine::Image> localizedImage;
    Ref<engine::SpriteRenderer> localizedSprite;
    Ref<engine::Skeleton> skeletonGraphic;

private:
    void LocalizeAnimation() const;
};
