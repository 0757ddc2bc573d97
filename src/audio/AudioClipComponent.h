#pragma once

#include "engine/scene/Component.h"

/// Plays a named town sound when its object starts, or when a clip's event asks for it.
class AudioClipComponent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AudioClipComponent>& type);

    void OnStart() override;
    void Play();

    bool playOnAwake = false;
    std::string containerName;
    std::string clipName;
};
