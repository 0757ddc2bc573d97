#pragma once

#include "engine/scene/Component.h"

/// Plays the town's background sounds.
class AmbientSoundPlayerController : public engine::Component {
public:
    void PlayAmbient();
    void StopAmbient();
};
