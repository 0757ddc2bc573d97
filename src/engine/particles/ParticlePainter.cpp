/*
 * Takes a snapshot of the living particles and adds their trails and pictures to a draw list. The
 * constructor turns each particle into a `State` with its place, turn, size and colours at its
 * present age, and `Paint` then works from these. The states point into the emitter's particles,
 * so a painter must be used before the emitter makes or drops any. Trails keep no record of past
 * frames: their points come from the states or from `PositionAt` at earlier ages.
 */
#include "engine/particles/ParticlePainter.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {

constexpr int PointsPerTrail = 12;

} // namespace

ParticlePainter::ParticlePainter(const ParticleSystem& system, const ParticleEmitter& emitter, const Mat4& toWorld,
                                 Color tint)
    : system(system), toWorld(toWorld), tint(tint)
{
    for (const Particle& particle : emitter.Particles())
        states.push_back(StateOf(particle, emitter.AgeOf(particle)));
    // The emitter's order is not by age, as bursts are made before the stream and hand-made
    // particles may be born in the past. Particles of equal age keep their order, so they do not
    // swap from picture to picture.
    std::ranges::stable_sort(states, std::greater(), &State::age);
}

void ParticlePainter::Paint(DrawList& list) const
{
    if (system.trails.mode != TrailMode::None)
        PaintTrails(list);
    PaintPictures(list);
}

ParticlePainter::State ParticlePainter::StateOf(const Particle& particle, float age) const
{
    const float life = age / particle.lifetime;
    Vec3 angles = particle.rotation + Vec3(0, 0, particle.spin * age + system.rotationOverLife.Evaluate(life));
    Vec2 size = particle.size * system.sizeOverLife.Evaluate(life);
    if (system.stretch > 0 && particle.unit > 0) {
        const Vec3 velocity = particle.VelocityAt(age, system);
        angles.z += glm::degrees(std::atan2(velocity.y, velocity.x));
        // Dividing by `unit` brings the speed back to the settings' units: stretch 0.1 at 5 units
        // per second makes the picture 1.5 times as wide.
        size.x *= 1 + system.stretch * glm::length(velocity) / particle.unit;
    }
    // The cosine takes the height through 0 to negative and back, which turns the picture over.
    if (system.flutter > 0)
        size.y *= std::cos((particle.phase + system.flutter * age) * glm::two_pi<float>());

    Color color = particle.color * system.colorOverLife.Evaluate(life);
    color.a *= Clamp01(system.alphaOverLife.Evaluate(life));
    return {&particle,
            age,
            particle.PositionAt(age, system),
            RotationFromEuler(angles),
            size,
            color,
            color * system.trails.colorOverLife.Evaluate(life)};
}

void ParticlePainter::PaintPictures(DrawList& list) const
{
    const Material* material = system.SharedMaterial().get();
    // The material of a ribbon or a beam is meant for the band alone.
    const bool showsMaterial = material && system.trails.mode <= TrailMode::Path;
    const Sprite* fallback = showsMaterial ? material->sprite.get() : nullptr;
    const auto count = static_cast<float>(system.sprites.size());
    for (const State& state : states) {
        const Sprite* sprite =
            count > 0 ? system.sprites[static_cast<size_t>(state.particle->picture * count)].get() : fallback;
        if (!sprite)
            continue;
        // The height follows the sprite's shape: a size of 2 by 2 with a 64 by 32 sprite gives 2
        // by 1.
        const Vec2 size = state.size * Vec2(1, sprite->Size().y / sprite->Size().x);
        Brush brush = BrushFor(sprite, material);
        brush.tint = brush.tint * state.color;
        // Places the sprite's pivot on the particle, so that the picture also turns about that
        // point.
        list.Add(Rect::FromCorners(-sprite->pivot * size, (1.f - sprite->pivot) * size),
                 glm::translate(toWorld, state.position) * glm::mat4_cast(state.rotation), brush);
    }
}

void ParticlePainter::PaintTrails(DrawList& list) const
{
    const ParticleTrails& trails = system.trails;
    Mesh mesh;
    if (trails.mode == TrailMode::Ribbon)
        AddRibbon(mesh);
    else
        for (const State& state : states)
            AddOwnTrail(mesh, state);
    list.Add(mesh, toWorld,
             BrushFor(trails.sprite.get(), (trails.material ? trails.material : system.SharedMaterial()).get()));
}

void ParticlePainter::AddOwnTrail(Mesh& mesh, const State& state) const
{
    const ParticleTrails& trails = system.trails;
    std::array<Vec3, PointsPerTrail> points;
    for (int index = 0; index < PointsPerTrail; ++index) {
        const float along = static_cast<float>(index) / (PointsPerTrail - 1);
        // A beam runs up the particle's own axis by its birth height. A path goes back in time,
        // but not past birth: at age 0.5 with a trail time of 2 it spans 0.5 seconds.
        points[index] = trails.mode == TrailMode::Beam
                            ? state.position + state.rotation * Vec3(0, state.particle->size.y * along, 0)
                            : state.particle->PositionAt(state.age - std::min(trails.time, state.age) * along, system);
    }
    mesh.AddRibbon(
        points, [&](float along) { return state.size.x * trails.width * trails.widthOverTrail.Evaluate(along); },
        [&](float along) { return state.trailColor * trails.colorOverTrail.Evaluate(along); });
}

void ParticlePainter::AddRibbon(Mesh& mesh) const
{
    const ParticleTrails& trails = system.trails;
    std::vector<Vec3> points;
    for (const State& state : states)
        points.push_back(state.position);
    const auto nearest = [&](float along) -> const State& {
        // With 5 particles an `along` of 0.6 gives 2.4 and so the third oldest.
        // `ParticleSystem::Draw` returns early when there are none, so the size less one does not
        // wrap.
        return states[RoundToInt(Clamp01(along) * static_cast<float>(states.size() - 1))];
    };
    mesh.AddRibbon(
        points,
        [&](float along) { return nearest(along).size.x * trails.width * trails.widthOverTrail.Evaluate(along); },
        [&](float along) { return nearest(along).trailColor * trails.colorOverTrail.Evaluate(along); });
}

Brush ParticlePainter::BrushFor(const Sprite* sprite, const Material* material) const
{
    return {sprite, tint, material, system.additive ? Blend::Additive : Blend::Normal};
}

} // namespace engine
