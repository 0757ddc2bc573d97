/*
 * Holds the label and the running sums behind its average.
 */
#pragma once

#include "core/Basics.h"

namespace engine {
class Text;
}

/// Shows the frame rate in debug mode.
class FpsCounterC : public Component {
public:
    static void Describe(TypeBuilder<FpsCounterC>& type);

    void OnStart() override;
    void Update() override;

private:
    Ref<engine::Text> Text;
    float updateInterval = 0.5f;
    // Sum of the samples since the label last changed; frames is their number, and both restart at
    // 0 together.
    float accum = 0;
    float frames = 0;
    float timeleft = 0;
    bool isEnable = false;
};
