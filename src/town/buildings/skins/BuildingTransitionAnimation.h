// What plays when a building changes its look: a sound, particles or tweens, each for one kind of change.
#pragma once

#include "audio/AudioClipType.h"
#include "town/buildings/Building.h"

namespace engine {
class Animator;
class Clip;
class ParticleSystem;
} // namespace engine

/// Plays for one kind of change into one state, and for one look or, without a name, for any.
class BuildingTransitionAnimation : public Component {
public:
    static void Describe(TypeBuilder<BuildingTransitionAnimation>& type);

    virtual bool ShouldPlay(BuildingTransitionType type, Building::State newState,
                            const std::string& newSkinName) const;
    virtual void PlayAnimation() = 0;

    BuildingTransitionType targetType = BuildingTransitionType::None;
    Building::State targetState = Building::State::Default;
    std::string targetSkinName;
};

/// A sound: one of the interface's own, or one of a scene's sound containers.
class BuildingAudioTransition : public BuildingTransitionAnimation {
public:
    static void Describe(TypeBuilder<BuildingAudioTransition>& type);

    void PlayAnimation() override;

    AudioClipType clipType = AudioClipType::Custom;
    std::string customClipContainerName;
    std::string customClipName;
};

/// Particles, on its own object.
class BuildingParticlesTransition : public BuildingTransitionAnimation {
public:
    static void Describe(TypeBuilder<BuildingParticlesTransition>& type);

    void PlayAnimation() override;

    Ref<engine::ParticleSystem> targetParticleSystem;
};

/// Holds a clip and an animator for the change, and plays nothing itself.
class BuildingTransitionPlayable : public BuildingTransitionAnimation {
public:
    static void Describe(TypeBuilder<BuildingTransitionPlayable>& type);

    void PlayAnimation() override {}

    Asset<engine::Clip> clip;
    Ref<engine::Animator> animator;
};

/// Restarts the tweens of its own object: all of them, or those of the id `startId`.
class BuildingTweenTransition : public BuildingTransitionAnimation {
public:
    static void Describe(TypeBuilder<BuildingTweenTransition>& type);

    void PlayAnimation() override;

    std::string startId;
};
