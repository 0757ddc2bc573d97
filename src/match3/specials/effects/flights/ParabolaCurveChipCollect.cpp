/*
 * Aims the shared arc between two plain scene objects. No arrival is scheduled here, so the item
 * keeps flying until destroyChip is called from outside.
 */
#include "match3/specials/effects/flights/ParabolaCurveChipCollect.h"

#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(ParabolaCurveChipCollect, ParabolaCurve);

void ParabolaCurveChipCollect::SetData(Ref<SceneObject> from, Ref<SceneObject> target, Ref<Component> flyChip,
                                       float flyDuration)
{
    Aim(flyChip->Owner(), from, target, flyDuration);
}

void ParabolaCurveChipCollect::destroyChip()
{
    start = false;
    engine::Destroy(Owner(), LingerTime);
}

} // namespace Match3Engine
