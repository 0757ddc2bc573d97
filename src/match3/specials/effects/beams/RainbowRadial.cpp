/*
 * Aims a ray of fixed length at a target and hides the part beyond it with the mask's alpha
 * cutoff. `Create` places the ray and stores its ends but does not aim it, so `SetData` has to
 * follow.
 */
#include "match3/specials/effects/beams/RainbowRadial.h"

#include "engine/graphics/SpriteMask.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/BoardEffects.h"

namespace Match3Engine {

using namespace engine;

ENGINE_TYPE(RainbowRadial, Component);

void RainbowRadial::Describe(TypeBuilder<RainbowRadial>& type)
{
    ENGINE_REQUIRED(type, spriteMask);
    ENGINE_FIELDS(type, startDebug, endDebug);
    ENGINE_METHODS(type, debug, Fade);
}

Ref<RainbowRadial> RainbowRadial::Create(Ref<SceneObject> from, Ref<SceneObject> to)
{
    const auto ray = BoardEffects::Spawn("RainbowRadial", from->WorldPosition())->GetComponent<RainbowRadial>();
    ray->start = from;
    ray->end = to;
    return ray;
}

void RainbowRadial::SetData(Ref<SceneObject> from, Ref<SceneObject> to)
{
    // The diagonal of the largest board.
    constexpr float FullLength = 11.3f;
    const Vec3 a = from->WorldPosition(), b = to->WorldPosition();
    Log("from：({}, {}, {})", a.x, a.y, a.z);
    Log("to：({}, {}, {})", b.x, b.y, b.z);
    BoardEffects::PointUpAlong(*Owner(), b - WorldPosition());
    // The cutoff falls as the distance grows: 5.65 gives 0.5, and the full 11.3 gives 0.
    spriteMask->alphaCutoff = 1 - glm::distance(a, b) / FullLength;
    Log("offset = {}", spriteMask->alphaCutoff);
    Owner()->SetActive(true);
}

void RainbowRadial::Fade()
{
    // The flag is set as it is read, so a second call does nothing.
    if (!std::exchange(destroing, true))
        Destroy(Owner());
}

} // namespace Match3Engine
