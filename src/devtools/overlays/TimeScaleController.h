#pragma once

#include "core/Basics.h"

namespace engine {
class Slider;
}

/// A slider for the speed of the game.
class TimeScaleController : public Component {
public:
    static void Describe(TypeBuilder<TimeScaleController>& type);

    void SetTimeScale(float value);
    void SetDefaultTimeScale();

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<engine::Slider> timeScaleSlider;
};
