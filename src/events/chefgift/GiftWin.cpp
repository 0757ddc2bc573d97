/*
 * Shows the gift's level at once with `SetDate`, or animates to a new one with `ToLevel`. The
 * animation starts from wherever the slider stands, so `SetDate` with the old level comes first
 * and `ToLevel` with the new one after it. `Update` shows or hides the fill as the slider leaves
 * or reaches 0.
 */
#include "events/chefgift/GiftWin.h"

#include "audio/AudioManager.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "events/chefgift/ChefGiftViews.h"

#include <cmath>

using namespace engine;

ENGINE_TYPE(GiftWin, Component);

namespace {

constexpr float FillFadeSeconds = 0.1f;
constexpr float GrownScale = 1.2f;
constexpr float ShrunkScale = 0.8f;

} // namespace

void GiftWin::Describe(TypeBuilder<GiftWin>& type)
{
    ENGINE_REQUIRED(type, slider, text, Fx);
    ENGINE_FIELDS(type, gift, progresscurrent);
}

void GiftWin::OnCreate()
{
    if (!instance)
        instance = this;
}

void GiftWin::Update()
{
    ChefGiftViews::FadeFill(*slider, FillFadeSeconds);
}

void GiftWin::SetDate(int level)
{
    slider->SetValue(static_cast<float>(level));
    text->SetText(ChefGiftViews::LevelText(level));
    ChefGiftViews::ShowOnly(gift, level);
    Fx->SetActive(false);
}

void GiftWin::ToLevel(int level)
{
    Log("连胜数{}", level);
    // A streak of 4 or more is cut to 3 without the sound; a rise within the range, such as from 2
    // to 3, plays it.
    if (level > ChefGiftViews::MaxLevel)
        level = ChefGiftViews::MaxLevel;
    else if (progresscurrent < level)
        PlayUiSound("progressadd");
    progresscurrent = level;

    const float from = slider->Value();
    const int shown = static_cast<int>(from);
    const Ref<engine::Slider> bar = slider;
    const Ref<engine::Text> label = text;
    const Sequence sequence = Tweens::NewSequence(this);
    sequence.Insert(0, Tweens::Value(this, from, static_cast<float>(progresscurrent), FillSeconds,
                                     [bar](float value) { bar->SetValue(value); }));
    sequence.Insert(CountDelay,
                    Tweens::Value(this, from, static_cast<float>(progresscurrent), CountSeconds, [label](float value) {
                        // Rounded down, so on the way from 1 to 2 the label keeps 1 until the
                        // count ends at 0.5 + 0.3 = 0.8 seconds, just when the bar is full.
                        label->SetText(ChefGiftViews::LevelText(static_cast<int>(std::floor(value))));
                    }));
    // With no change the old and new picture would be the same one, faded in and out at once. The
    // effect is left out as well.
    if (from == static_cast<float>(progresscurrent))
        return;
    const auto picture = [this](int index) {
        // A level without a picture gives an empty reference, and its half of the swap is skipped.
        return index >= 0 && index < std::ssize(gift) ? gift[index] : Ref<engine::Image>();
    };
    if (const auto next = picture(progresscurrent)) {
        sequence.Insert(SwapAt, Tweens::Fade(next, 1, ChefGiftViews::SwapSeconds));
        // The new picture starts to shrink at 0.6 seconds, 0.1 after the pictures change places.
        sequence.Insert(ShrinkAt, Tweens::Scale(next->Owner(), ShrunkScale, ShrinkSeconds));
    }
    if (const auto old = picture(shown)) {
        sequence.Insert(SwapAt, Tweens::Fade(old, 0, ChefGiftViews::SwapSeconds));
        sequence.Insert(SwapAt, Tweens::Scale(old->Owner(), GrownScale, ShrinkSeconds));
    }
    const Ref<SceneObject> effect = Fx;
    // The effect starts at 0.2 seconds, ahead of the swap at 0.5, and stays on until `SetDate`
    // hides it.
    sequence.InsertCallback(EffectAt, [effect] { effect->SetActive(true); });
}
