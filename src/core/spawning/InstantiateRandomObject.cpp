/*
 * Makes clones of randomly picked templates under its owner and keeps a list of them, so that
 * `HideAll` can destroy them later.
 */
#include "core/spawning/InstantiateRandomObject.h"

#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(InstantiateRandomObject, RandomGameObject);

void InstantiateRandomObject::Describe(engine::TypeBuilder<InstantiateRandomObject>& type)
{
    ENGINE_FIELDS(type, localOffset);
}

void InstantiateRandomObject::OnEnable()
{
    // Clears the last round's clones first, since this `SetRandom` adds without removing.
    if (autoStart)
        HideAll();
    RandomGameObject::OnEnable();
}

void InstantiateRandomObject::SetRandom()
{
    if (objects.empty())
        return;
    const auto clone = engine::Instantiate(engine::Random::Pick(objects), Owner());
    clone->SetLocalPosition(localOffset);
    clones.push_back(clone);
}

void InstantiateRandomObject::HideAll()
{
    // The list is emptied before the first clone is destroyed.
    for (const auto& clone : std::exchange(clones, {}))
        engine::Destroy(clone);
}
