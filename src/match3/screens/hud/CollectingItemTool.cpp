/*
 * Scales a flying sprite by how near it is to a key point. SetKeyPoint must come first, as Update
 * does nothing until then.
 */
#include "match3/screens/hud/CollectingItemTool.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"

namespace {

constexpr float FullSwell = 1.5f;

} // namespace

ENGINE_TYPE(CollectingItemTool, FlyingItem);

void CollectingItemTool::Describe(TypeBuilder<CollectingItemTool>& type)
{
    ENGINE_FIELDS(type, flytoClip, Art);
    ENGINE_REQUIRED(type, ArtSr);
}

float CollectingItemTool::Share(float distance) const
{
    // The x of the unit vector, not a plain ratio: distance 3 with a maximum of 4 gives 3/5 = 0.6.
    return engine::Normalized(Vec2(distance, maxDistance)).x;
}

void CollectingItemTool::SetKeyPoint(Vec3 keyPos, float nearest, float farthest)
{
    KeyPoint = keyPos;
    maxDistance = farthest;
    // Share reads maxDistance, so that is set first. This field holds a share, not a length.
    minDistance = Share(nearest);
    isReady = true;
}

void CollectingItemTool::setLayerOrder(int id)
{
    ArtSr->SetSortingOrder(id);
}

void CollectingItemTool::Update()
{
    if (!isReady)
        return;
    const float offBend = std::abs(Share(glm::distance(WorldPosition(), KeyPoint)) - minDistance);
    // At the nearest distance the scale is 1.5; it falls to the floor of 1 once offBend reaches a
    // third.
    Owner()->SetLocalScale(Vec3(std::max((1 - offBend) * FullSwell, 1.f)));
}
