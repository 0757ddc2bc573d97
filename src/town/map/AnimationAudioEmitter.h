#pragma once

#include "core/Basics.h"

/// Lets an animation's events play town sounds.
class AnimationAudioEmitter : public Component {
public:
    static void Describe(TypeBuilder<AnimationAudioEmitter>& type);

    /// "Container/Clip": the container's name and the clip's, split at a space, comma, slash or backslash.
    void AnimationSound(const std::string& containerAndClip);
};
