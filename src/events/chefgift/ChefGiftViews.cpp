/*
 * Small helpers without state of their own, which change just the alpha of the images they are
 * given.
 */
#include "events/chefgift/ChefGiftViews.h"

#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"

namespace ChefGiftViews {

std::string LevelText(int level)
{
    return fmt::format("{}/{}", level, MaxLevel);
}

void ShowOnly(std::span<const Ref<engine::Image>> pictures, int level)
{
    // A level without a picture hides them all.
    for (int i = 0; i < std::ssize(pictures); ++i)
        if (pictures[i])
            pictures[i]->color.a = i == level ? 1.f : 0.f;
}

void FadeFill(const engine::Slider& slider, float seconds)
{
    if (!slider.fill)
        return;
    const auto image = slider.fill->Owner()->GetComponent<engine::Image>();
    const float alpha = slider.Value() == 0 ? 0.f : 1.f;
    // Makes a call on every frame cheap: an image already at its target is left alone.
    if (!image || image->color.a == alpha)
        return;
    if (seconds <= SwapSeconds) {
        image->color.a = alpha;
        return;
    }
    // Without this, fades asked for on successive frames would pile up on one image.
    engine::Tweens::Kill(image);
    engine::Tweens::Fade(image, alpha, seconds);
}

} // namespace ChefGiftViews
