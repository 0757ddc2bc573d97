/*
 * Ties an emitter to the scene: time moves on with each update, but particles are made only when
 * something needs them. `LateUpdate` advances the clock, while `Draw`, `Particles` and `Emit` go
 * through `CatchUp`, which hands over the present placement before the emitter fills in its
 * births. World-space systems also catch up on each update while emitting, since their births
 * depend on the object's path.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticlePainter.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Units.h"

namespace engine {

namespace {

Ref<ParticleSystem> SystemAbove(const Component& part)
{
    // Starts at the parent so that a system does not find itself.
    const Ref<SceneObject> parent = part.Owner()->Parent();
    return parent ? parent->GetComponentInParent<ParticleSystem>() : nullptr;
}

} // namespace

ENGINE_TYPE(ParticleSystem, Renderer);

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    ENGINE_FIELDS(type, duration, delay, loop, prewarm, burst, bursts, rate, worldSpace, box, radius, angle, spread,
                  lifetime, speed, size, aspect, rotation, spin, color, colors, gravity, drag, sway, flutter, stretch,
                  sizeOverLife, alphaOverLife, rotationOverLife, colorOverLife, sprites, additive, parentColor,
                  autoPlay, unscaledTime, trails);
    type.Property("emission", &ParticleSystem::Emission, &ParticleSystem::SetEmission);
    type.Method("Play", [](ParticleSystem& system) { system.Play(); });
}

void ParticleSystem::Play(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& system) {
        // A running loop goes on undisturbed, while a system without `loop` begins a new run
        // beside its living particles.
        if (system.loop && system.emitter.IsEmitting())
            return;
        // `Start` resets the schedule, so births still due from the old run would be lost without
        // this.
        system.CatchUp();
        system.emitter.Start();
    });
}

void ParticleSystem::Stop(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& system) { system.emitter.Stop(); });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForSystems(withChildren, [](ParticleSystem& system) { system.emitter.Clear(); });
}

void ParticleSystem::SetEmission(bool on)
{
    // Settles the time up to now under the old switch; otherwise it would be judged by the new
    // one.
    if (on != emission && emitter.IsAlive())
        CatchUp();
    emission = on;
}

void ParticleSystem::Emit(const ParticleParams& params, int count)
{
    CatchUp();
    for (int made = 0; made < count; ++made)
        emitter.Emit(params);
}

void ParticleSystem::SetParticles(std::span<const ParticleParams> particles)
{
    // Clearing first drops the births that are due, so the `CatchUp` after it brings the placement
    // up to date and makes none.
    emitter.Clear();
    CatchUp();
    for (const ParticleParams& params : particles)
        emitter.Emit(params);
}

const std::vector<Particle>& ParticleSystem::Particles()
{
    CatchUp();
    return emitter.Particles();
}

void ParticleSystem::InheritSorting(Renderer& part)
{
    const Ref<ParticleSystem> above = SystemAbove(part);
    // The default layer with order 0 counts as not chosen, so any other sorting on the part is
    // kept.
    if (above && part.SortingLayer() == "Default" && part.SortingOrder() == 0)
        part.SetSorting(above->SortingLayer(), above->SortingOrder());
}

void ParticleSystem::Draw(DrawList& list)
{
    if (!IsPlaying() || Particles().empty())
        return;
    ParticlePainter(*this, emitter, worldSpace ? Mat4(1) : UnitsToWorld(*Owner()), InheritedColor()).Paint(list);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (autoPlay)
        Play(false);
}

void ParticleSystem::OnStart()
{
    InheritSorting(*this);
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    // Stopping first lets `Clear` see that emission is over, so that `IsAlive` turns false at
    // once.
    emitter.Stop();
    emitter.Clear();
}

void ParticleSystem::LateUpdate()
{
    if (!emitter.IsAlive())
        return;
    // Read before the clock moves, so that the update in which emission ends is still caught up.
    const bool wasEmitting = emitter.IsEmitting();
    emitter.Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // Only here does a particle depend on something that cannot be worked out later: where the object was.
    if (worldSpace && wasEmitting)
        CatchUp();
}

void ParticleSystem::ForSystems(bool withChildren, const std::function<void(ParticleSystem&)>& action)
{
    action(*this);
    if (!withChildren)
        return;
    for (const Ref<ParticleSystem>& system : Owner()->GetComponentsInChildren<ParticleSystem>())
        if (&*system != this)
            action(*system);
}

void ParticleSystem::CatchUp()
{
    emitter.MoveTo(worldSpace ? UnitsToWorld(*Owner()) : Mat4(1));
    // The clock runs on while emission is off, and births that fall due then are dropped, not
    // saved up.
    if (!emission)
        emitter.SkipDue();
    emitter.CatchUp();
}

Color ParticleSystem::InheritedColor() const
{
    const Ref<ParticleSystem> above = parentColor ? SystemAbove(*this) : nullptr;
    // Goes up the tree and ends at a system with `parentColor` off, whose own colour still counts.
    return above ? above->color * above->InheritedColor() : Color::White();
}

} // namespace engine
