/*
 * Collects a treasure map by moving the map object itself from the board to its place on the
 * panel. It is dug up first, then flown, and its arrival is counted once it has landed.
 */
#include "match3/session/rules/TreasureMapPanelCollectingTask.h"

#include "engine/graphics/SpriteRenderer.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AudioAssistant.h"

namespace Match3Engine {

Routine TreasureMapPanelCollectingTask::CollectInto(PanelSlot slot, CollectItemData data)
{
    ++_collectedWithoutFly;
    const Ref<SceneObject> map = data.item;
    AudioAssistant::Shot("TreasureMap");
    SessionAssistant::ShowEffect("TreasureMap_Effect", map->WorldPosition());
    if (const auto picture = map->GetComponentInChildren<engine::SpriteRenderer>())
        picture->SetSorting(Constants::PARTICLES_RENDER_LAYER, 100);
    // The clip follows how the map lies: a z rotation other than 0 takes the H clip, and 0 takes
    // the V clip.
    co_await Unearth(map, map->LocalRotation().z != 0 ? "HiddenFragCrushH" : "HiddenFragCrushV");
    co_await Land(map, slot,
                  AnimationAssistant::main->CollectHiddenFragFlyTo(map, slot->GetPos(), PunchOf(data) * PunchStrength,
                                                                   1, UpScaleOf(data)));
    CountArrival();
}

} // namespace Match3Engine
