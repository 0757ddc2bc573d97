/*
 * Plays the gift's level falling to 0. `SetData` puts the old level on show at once, then
 * `ProgressUI` reads it back from the slider and queues the drop, so the slider has to be set
 * first. `Update` keeps the fill's visibility in step with the slider while it moves.
 */
#include "events/chefgift/ChefGiftLevelToZero.h"

#include "audio/AudioManager.h"
#include "core/InvokeHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "events/chefgift/ChefGiftViews.h"

#include <cmath>

using namespace engine;

ENGINE_TYPE(ChefGiftLevelToZero, Component);

namespace {

constexpr float FillFadeSeconds = 0.1f;

} // namespace

void ChefGiftLevelToZero::Describe(TypeBuilder<ChefGiftLevelToZero>& type)
{
    ENGINE_REQUIRED(type, slider, text, Fx);
    ENGINE_FIELDS(type, gift);
}

void ChefGiftLevelToZero::OnCreate()
{
    if (!instance)
        instance = this;
}

void ChefGiftLevelToZero::Update()
{
    ChefGiftViews::FadeFill(*slider, FillFadeSeconds);
}

void ChefGiftLevelToZero::SetData(int level)
{
    level = std::clamp(level, 0, ChefGiftViews::MaxLevel);
    // A level of 0 has nothing to lose and stays silent.
    if (level != 0)
        PlayUiSound("cupiddegrade");
    slider->SetValue(static_cast<float>(level));
    text->SetText(ChefGiftViews::LevelText(level));
    ChefGiftViews::ShowOnly(gift, level);
    Fx->SetActive(false);
    ProgressUI();
}

void ChefGiftLevelToZero::ProgressUI()
{
    const float from = slider->Value();
    const Ref<engine::Slider> bar = slider;
    const Ref<engine::Text> label = text;
    const Sequence sequence = Tweens::NewSequence(this);
    sequence.Insert(DropAt, Tweens::Value(this, from, 0, DropSeconds, [bar](float value) { bar->SetValue(value); }));
    sequence.Insert(DropAt, Tweens::Value(this, from, 0, DropSeconds, [label](float value) {
                        // Rounded down, the label is ahead of the bar: at 2.4 it reads 2, and
                        // below 1 it already reads 0.
                        label->SetText(ChefGiftViews::LevelText(static_cast<int>(std::floor(value))));
                    }));
    const int shown = static_cast<int>(from);
    // From level 0 the picture that fades in and the one that fades out would be the same. A level
    // without a picture is left out too; in both cases the bar and label tweens stay queued, but
    // the effect is not played.
    if (shown == 0 || shown >= std::ssize(gift) || gift.empty())
        return;
    sequence.Insert(DropAt, Tweens::Fade(gift[0], 1, ChefGiftViews::SwapSeconds));
    sequence.Insert(DropAt, Tweens::Fade(gift[shown], 0, ChefGiftViews::SwapSeconds));
    // The old picture grows from 0.5 to 0.7 seconds; the scaling of the new one starts at 0.8,
    // after it.
    sequence.Insert(DropAt, Tweens::Scale(gift[shown]->Owner(), Vec3(1.2f, 1.2f, 1), GrowSeconds));
    sequence.Insert(SettleAt, Tweens::Scale(gift[0]->Owner(), Vec3(1, 1, 0.8f), GrowSeconds));
    const Ref<ChefGiftLevelToZero> self = this;
    InvokeHelper::Invoke(
        [self] {
            // The component may be gone when the delay is over, so it is tested first.
            if (self)
                self->FxPlay();
        },
        EffectDelay);
}

void ChefGiftLevelToZero::FxPlay()
{
    Fx->SetActive(true);
}
