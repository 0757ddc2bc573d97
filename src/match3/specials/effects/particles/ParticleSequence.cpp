/*
 * Runs through a list of timed parts in a loop, emitting the particles of each part after its
 * delay.
 */
#include "match3/specials/effects/particles/ParticleSequence.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/BoardEffects.h"

namespace Match3Engine {

ENGINE_TYPE(ParticleSequence, Component);

void ParticleSequence::EmitParams::Describe(TypeBuilder<EmitParams>& type)
{
    ENGINE_FIELDS(type, position, color, param);
}

void ParticleSequence::SequencePart::Describe(TypeBuilder<SequencePart>& type)
{
    ENGINE_FIELDS(type, delay, emitParams);
}

void ParticleSequence::Describe(TypeBuilder<ParticleSequence>& type)
{
    ENGINE_REQUIRED(type, particleSystem);
    ENGINE_FIELDS(type, sequence);
}

Routine ParticleSequence::EmitPattern()
{
    // An empty sequence ends the routine at once, before the modulo could divide by zero. Delays
    // add up from part to part: with 0.5 and 1, bursts come at about 0.5, 1.5 and 2 seconds.
    for (size_t i = 0; !sequence.empty(); i = (i + 1) % sequence.size()) {
        co_await engine::Seconds(sequence.at(i).delay);
        for (const EmitParams& entry : sequence.at(i).emitParams) {
            // Works on a copy, so that the entry's own position and colour override those in
            // `param` without altering the pattern.
            engine::ParticleParams particle = entry.param;
            particle.position = entry.position;
            particle.color = BoardEffects::InEightBits(entry.color);
            particleSystem->Emit(particle);
        }
    }
}

} // namespace Match3Engine
