#pragma once

#include <span>

#include "engine/graphics/Renderer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleTrails.h"

namespace engine {

/// Emits and draws particles, in the world or under a canvas. Its settings are plain fields (`duration`, `lifetime`,
/// `color`, ...). Disabling it clears it. It costs next to nothing while it is not drawn.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts from the beginning, unless it is a loop that is already running. Living particles stay.
    void Play(bool withChildren = true);
    /// Ends the emission; living particles run out.
    void Stop(bool withChildren = true);
    /// Removes the living particles.
    void Clear(bool withChildren = true);
    /// Whether it is emitting or one of its own particles may still live.
    bool IsPlaying() const { return emitter.IsAlive(); }

    /// While this is off the system runs on, but makes no particles by itself.
    bool Emission() const { return emission; }
    void SetEmission(bool on);

    /// Adds particles now, playing or not.
    void Emit(int count) { Emit({}, count); }
    void Emit(const ParticleParams& params, int count = 1);
    /// Replaces all living particles.
    void SetParticles(std::span<const ParticleParams> particles);
    /// The living particles, as they were born.
    const std::vector<Particle>& Particles();

    /// Gives a part of an effect that has no sorting of its own that of the nearest system above it.
    static void InheritSorting(Renderer& part);

    void Draw(DrawList& list) override;

    /// Each particle shows a random one; without any, the material's sprite, if there is one.
    std::vector<Asset<Sprite>> sprites;
    bool additive = false;
    /// Also takes the `color` of the nearest system above, so that one field tints a whole effect.
    bool parentColor = false;
    /// Plays whenever it is enabled.
    bool autoPlay = true;
    bool unscaledTime = false;
    ParticleTrails trails;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ForSystems(bool withChildren, const std::function<void(ParticleSystem&)>& action);
    void CatchUp();
    Color InheritedColor() const;

    ParticleEmitter emitter{*this};
    bool emission = true;
};

} // namespace engine
