#include "ui/widgets/UIProgressBar.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/controls/Slider.h"

using namespace engine;

namespace {
constexpr float GrowthSeconds = 0.6f;
}

ENGINE_TYPE(UIProgressBar, Component);

void UIProgressBar::SetData(int maxValue, int needValue, int oldValue, bool needAnimation)
{
    const Ref<Slider> slider = GetComponent<Slider>();
    const auto limited = [maxValue](int value) { return static_cast<float>(std::max(0, std::min(value, maxValue))); };
    growth.Kill();
    slider->SetMaxValue(static_cast<float>(maxValue));
    slider->SetValue(limited(needAnimation ? oldValue : needValue));
    if (needAnimation)
        growth = Tweens::Slide(slider, limited(needValue), GrowthSeconds);
}
