/*
 * Sets a slider to a progress value, either at once or by a tween that starts from the old value.
 * Completion is worked out up front and handed to the tween's end, so the mark follows the values
 * of the same call.
 */
#include "ui/widgets/UIProgressBar.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/controls/Slider.h"

using namespace engine;

namespace {
constexpr float GrowthSeconds = 0.6f;
}

ENGINE_TYPE(UIProgressBar, Component);

void UIProgressBar::Describe(TypeBuilder<UIProgressBar>& type)
{
    ENGINE_FIELDS(type, completeMark);
}

void UIProgressBar::SetData(int maxValue, int needValue, int oldValue, bool needAnimation)
{
    const Ref<Slider> slider = GetComponent<Slider>();
    // Keeps values within the bar: with a maximum of 10, 14 becomes 10 and -3 becomes 0.
    const auto limited = [maxValue](int value) { return static_cast<float>(std::max(0, std::min(value, maxValue))); };
    // An earlier growth would keep moving the slider and then set the mark by outdated values.
    growth.Kill();
    slider->SetMaxValue(static_cast<float>(maxValue));
    slider->SetValue(limited(needAnimation ? oldValue : needValue));
    // The mark comes when the bar has grown full, not before.
    const bool complete = maxValue > 0 && needValue >= maxValue;
    ShowCompleteMark(complete && !needAnimation);
    if (needAnimation)
        growth = Tweens::Slide(slider, limited(needValue), GrowthSeconds).OnComplete([this, complete] {
            ShowCompleteMark(complete);
        });
}

void UIProgressBar::ShowCompleteMark(bool complete) const
{
    if (completeMark)
        completeMark->SetActive(complete);
}
