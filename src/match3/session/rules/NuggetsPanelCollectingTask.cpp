/*
 * Flies a copy of a nugget to the goal panel and then counts it; simple items go straight to the
 * count.
 */
#include "match3/session/rules/NuggetsPanelCollectingTask.h"

#include "match3/blockers/solid/NuggetCollect.h"

namespace Match3Engine {

Routine NuggetsPanelCollectingTask::CollectInto(PanelSlot slot, CollectItemData data)
{
    if (!data.simple) {
        ++_collectedWithoutFly;
        const auto nugget = MakeCopy(data);
        // Set before the flight, so the copy wears its skin all the way.
        nugget->GetComponent<NuggetCollect>()->SetSkin(data.childID);
        co_await FlyAsKeepsake(nugget, slot, 3, 3);
    }
    CountArrival();
}

} // namespace Match3Engine
