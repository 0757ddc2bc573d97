/*
 * At start, puts a random entry of the sprites on the SpriteRenderer of the same object, then
 * destroys only this component, so the picture stays.
 */
#include "match3/specials/effects/RandomSprite.h"

#include "engine/data/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(RandomSprite, Component);

void RandomSprite::Describe(TypeBuilder<RandomSprite>& type)
{
    ENGINE_REQUIRED(type, sprites);
}

void RandomSprite::OnStart()
{
    GetComponent<engine::SpriteRenderer>()->sprite = engine::Random::Pick(sprites);
    engine::Destroy(this);
}

} // namespace Match3Engine
