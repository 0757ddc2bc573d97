/*
 * Flies a copy of a collected item to the goal panel and counts its arrival after the landing;
 * simple items are counted without a flight.
 */
#include "match3/session/rules/MultiBlockPanelCollectingTask.h"

#include "engine/data/Random.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/AnimationAssistant.h"

namespace Match3Engine {

Routine MultiBlockPanelCollectingTask::CollectInto(PanelSlot slot, CollectItemData data)
{
    // Raised before the wait, so this count already includes copies still in the air.
    ++_collectedWithoutFly;
    if (!data.simple) {
        const auto copy = MakeCopy(data);
        DrawOverPanel(copy);
        const Vec3 punch = PunchOf(data, [] { return engine::Random::Range(-20, -10); }) * PunchStrength;
        co_await Land(copy, slot,
                      AnimationAssistant::main->CollectChipFlyTo(copy, slot->GetPos(), punch, UpScaleOf(data)));
    }
    CountArrival();
}

} // namespace Match3Engine
