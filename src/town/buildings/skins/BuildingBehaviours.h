// Small behaviours of building objects: the bounce of a tap, particles that start with the object, and snow.
#pragma once

#include "core/Basics.h"

#include <optional>

namespace engine {
class ParticleSystem;
}

/// Plays its particle systems each time its object is switched on.
class BuildingParticles : public Component {
public:
    static void Describe(TypeBuilder<BuildingParticles>& type);

    void OnEnable() override;

    std::vector<Ref<engine::ParticleSystem>> particles;
};

/// How a building answers a tap with motion; this one stays still.
class BuildingAnimation : public Component {
public:
    static void Describe(TypeBuilder<BuildingAnimation>& type);

    virtual void AnimateClick() {}
};

/// Squashes the building a little and lets it spring back; taps during the bounce are ignored.
class DefaultBuildingTweenAnimation : public BuildingAnimation {
public:
    static void Describe(TypeBuilder<DefaultBuildingTweenAnimation>& type);

    void OnStart() override;
    void AnimateClick() override;

    /// What is squashed.
    Ref<SceneObject> animRoot;
    /// Seconds down, and as many up.
    float animDuration = 0.15f;
    float minScale = 0.94f;

private:
    double _endAnimTime = 0;
    Ref<SceneObject> _transform;
    /// The squashed part's own scale, which each bounce comes back to.
    std::optional<Vec3> _restScale;
};

/// Lets the snow fall over the town while its object is on: the particles that the main camera carries.
class SnowBuilding : public Component {
public:
    static void Describe(TypeBuilder<SnowBuilding>& type);

    void OnEnable() override;
    void OnDisable() override;

    Ref<engine::ParticleSystem> trigger;
};
