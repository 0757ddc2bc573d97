#pragma once

#include "core/Basics.h"

namespace Match3Engine {
class ParticleTrigger;
}

/// The switch of the seasonal snow on the town's camera. The player's choice is kept under "nysnow".
class UISnowTrigger : public Component {
public:
    static constexpr char key[] = "nysnow";

    static void Describe(TypeBuilder<UISnowTrigger>& type);

    /// With `setOnEnable`, puts the snow as the player last left it.
    void OnEnable() override;
    /// Snow on or off, and the choice kept.
    void OnPress(bool state);
    /// Flips the snow, keeping nothing.
    void OnPress();

    bool setOnEnable = false;

private:
    /// The snow's switch on the main camera; none without it.
    Ref<Match3Engine::ParticleTrigger> FindTrigger();

    Ref<Match3Engine::ParticleTrigger> trigger;
};
