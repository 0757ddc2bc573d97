#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

class ParticleEmitter;
class ParticleSystem;
struct Particle;

/// Turns the living particles of a system, and their trails, into triangles for one picture.
class ParticlePainter {
public:
    ParticlePainter(const ParticleSystem& system, const ParticleEmitter& emitter, const Mat4& toWorld, Color tint);

    void Paint(DrawList& list) const;

private:
    /// A particle as it is now.
    struct State {
        const Particle* particle = nullptr;
        float age = 0;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec2 size{0};
        Color color;
        Color trailColor;
    };

    State StateOf(const Particle& particle, float age) const;
    void PaintPictures(DrawList& list) const;
    void PaintTrails(DrawList& list) const;
    void AddOwnTrail(Mesh& mesh, const State& state) const;
    void AddRibbon(Mesh& mesh) const;
    Brush BrushFor(const Sprite* sprite, const Material* material) const;

    const ParticleSystem& system;
    Mat4 toWorld;
    Color tint;
    /// Oldest first.
    std::vector<State> states;
};

} // namespace engine
