/*
 * Switches a whole list of scene objects off and one random member on, either on enabling or on
 * request.
 */
#include "core/spawning/RandomGameObject.h"

#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(RandomGameObject, engine::Component);

void RandomGameObject::Describe(engine::TypeBuilder<RandomGameObject>& type)
{
    ENGINE_FIELDS(type, autoStart, objects);
    ENGINE_METHODS(type, SetRandom, HideAll);
}

// The call is virtual, so a derived class's own `SetRandom` runs here.
void RandomGameObject::OnEnable()
{
    if (autoStart)
        SetRandom();
}

void RandomGameObject::SetRandom()
{
    HideAll();
    if (!objects.empty())
        engine::Random::Pick(objects)->SetActive(true);
}

void RandomGameObject::HideAll()
{
    // Every entry must be set, as each is used unchecked.
    for (const auto& object : objects)
        object->SetActive(false);
}
