#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Writes how full a slider is, in whole percent.
class UISliderPercent : public Component {
public:
    static void Describe(TypeBuilder<UISliderPercent>& type);

    /// Bound in a template, it takes the slider on or above its object.
    void SetValue(Ref<engine::Slider> slider);

private:
    Ref<engine::Text> textElement;
};
