/*
 * The shadow records of the enabled characters are gathered in one list, and SetData rebuilds the
 * particle set from it. Place and rotation are read afresh from each object and written to the
 * particle, not to the stored record, which therefore still equals the caller's copy when
 * RemoveParticle searches for it.
 */
#include "town/characters/CharactersShadowController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"

#include <span>

ENGINE_TYPE(CharactersShadowController, Component);

Ref<CharactersShadowController> CharactersShadowController::instance;

void CharactersShadowController::Describe(TypeBuilder<CharactersShadowController>& type)
{
    ENGINE_FIELDS(type, particleSystem);
}

bool CharactersShadowController::ParticleData::operator==(const ParticleData& other) const
{
    const engine::ParticleParams& a = _particle;
    const engine::ParticleParams& b = other._particle;
    return _transform == other._transform && a.position == b.position && a.velocity == b.velocity && a.size == b.size &&
           a.rotation == b.rotation && a.spin == b.spin && a.color == b.color && a.lifetime == b.lifetime &&
           a.remainingLifetime == b.remainingLifetime;
}

void CharactersShadowController::OnCreate()
{
    instance = this;
}

void CharactersShadowController::OnDestroy()
{
    // The check keeps a controller that has since taken over as the instance from being cleared by
    // the older one's end.
    if (instance == this)
        instance = nullptr;
}

void CharactersShadowController::AddParticle(const ParticleData& data)
{
    targets.push_back(data);
}

void CharactersShadowController::RemoveParticle(const ParticleData& data)
{
    // One entry is removed at a time, so a record added twice stays in the list once.
    if (const auto found = std::ranges::find(targets, data); found != targets.end())
        targets.erase(found);
}

void CharactersShadowController::SetData()
{
    targetsCount = 0;
    for (const ParticleData& target : targets) {
        // The limit is tested before the write, so the index stays below MAX_PARTICLES and further
        // targets get no shadow.
        if (targetsCount == MAX_PARTICLES)
            break;
        // Targets whose object is gone take no slot: if the second of three is gone, the others
        // fill particles 0 and 1 and the count is 2.
        if (!target._transform)
            continue;
        engine::ParticleParams& particle = particles[targetsCount++];
        particle = target._particle;
        particle.position = target._transform->WorldPosition();
        particle.rotation = -engine::EulerOf(target._transform->WorldRotation());
    }
    if (particleSystem)
        particleSystem->SetParticles(std::span(particles.data(), targetsCount));
}
