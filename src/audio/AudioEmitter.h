#pragma once

#include "audio/AudioClipType.h"
#include "engine/scene/Component.h"

/// Plays a standard interface sound, or a named town sound when its kind is `Custom`.
class AudioEmitter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AudioEmitter>& type);

    void PlayUISound();

    AudioClipType clipType = AudioClipType::DefaultButton;
    std::string customClipContainerName;
    std::string customClipName;
};
