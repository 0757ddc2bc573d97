/*
 * Picks a material at random on enabling, if autoStart is set, or on a direct SetRandom call.
 */
#include "town/characters/RandomMaterial.h"

#include "engine/data/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(RandomMaterial, Component);
ENGINE_TYPE(RandowBg, Component);

void RandomMaterial::Describe(TypeBuilder<RandomMaterial>& type)
{
    ENGINE_FIELDS(type, autoStart, renderer, objects);
    ENGINE_METHODS(type, SetRandom);
}

void RandomMaterial::OnEnable()
{
    if (autoStart)
        SetRandom();
}

void RandomMaterial::SetRandom()
{
    // With an empty list there is nothing to pick, so the renderer keeps its material.
    if (renderer && !objects.empty())
        renderer->SetMaterial(engine::Random::Pick(objects));
}
