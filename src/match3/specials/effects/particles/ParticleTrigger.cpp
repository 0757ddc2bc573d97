/*
 * Sets the emission of a list of particle systems together and remembers the last state, which the
 * version without an argument reverses.
 */
#include "match3/specials/effects/particles/ParticleTrigger.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(ParticleTrigger, Component);

void ParticleTrigger::Describe(TypeBuilder<ParticleTrigger>& type)
{
    ENGINE_FIELDS(type, particleSystems);
    // Trigger is overloaded, so a lambda picks the toggling form.
    type.Method("Trigger", [](ParticleTrigger& trigger) { trigger.Trigger(); });
}

void ParticleTrigger::Trigger(bool state)
{
    // Toggling goes by this flag and not by the systems, so the first toggle switches them off.
    m_state = state;
    for (const auto& system : particleSystems) {
        system->SetEmission(state);
        engine::Log("this.particleSystems[i].emission ={}, state ={}", system->Emission(), state ? "True" : "False");
    }
}

} // namespace Match3Engine
