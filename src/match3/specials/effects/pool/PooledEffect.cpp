/*
 * Handles what a pooled effect needs besides being hidden and shown: finding its particle system,
 * saving and restoring its place, and destroying its object. GetState stores world position and
 * rotation in a memento, and SetState lets that memento write them back through Restore.
 */
#include "match3/specials/effects/pool/PooledEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/pool/ManualPushParticleEffect.h"

namespace Match3Engine {

ENGINE_TYPE(PooledEffect, Component);
ENGINE_TYPE(ManualPushParticleEffect, PooledEffect);

void PooledEffect::Describe(TypeBuilder<PooledEffect>& type)
{
    ENGINE_FIELDS(type, particles);
}

void PooledEffect::OnCreate()
{
    // A system that was already assigned is kept.
    if (!particles)
        particles = GetComponentInChildren<engine::ParticleSystem>();
}

void PooledEffect::Destroy()
{
    // OnDestroy sets the flag, so a late call does not ask for the owner of a destroyed component.
    if (!_destroyed)
        engine::Destroy(Owner());
}

std::shared_ptr<Memento::IMemento> PooledEffect::GetState()
{
    return std::make_shared<Memento>(WorldPosition(), Owner()->WorldRotation());
}

void PooledEffect::Memento::Restore(Match3Engine::Memento::IOriginator& originator) const
{
    const Ref<SceneObject> object = dynamic_cast<PooledEffect&>(originator).Owner();
    object->SetWorldPosition(position);
    object->SetWorldRotation(rotation);
}

std::shared_ptr<Memento::IMemento> ManualPushParticleEffect::GetState()
{
    // `Memento` is the class's own KindMemento here, which is why the base version cannot be
    // inherited: its state would also fit other kinds.
    return std::make_shared<Memento>(WorldPosition(), Owner()->WorldRotation());
}

} // namespace Match3Engine
