/*
 * Compares the solid boxes that overlap in this step with those of the step before and reports the
 * differences.
 */
#include "engine/colliders/TriggerVolume.h"

namespace engine {

void TriggerVolume::FixedUpdate()
{
    const auto box = GetComponent<BoxCollider>();
    std::vector<Ref<BoxCollider>> now;
    // Without an enabled box the list stays empty, so whatever was inside leaves.
    if (box && box->IsActiveAndEnabled())
        now = box->Overlapping();
    std::erase_if(now, [](Ref<BoxCollider> other) { return other->isTrigger; });

    // Stored before the callbacks run.
    const auto before = std::exchange(inside, now);
    for (const Ref<BoxCollider> other : before) {
        if (other && std::ranges::count(now, other) == 0)
            OnTriggerExit(other);
    }
    for (const Ref<BoxCollider> other : now) {
        if (other && std::ranges::count(before, other) == 0)
            OnTriggerEnter(other);
    }
}

} // namespace engine
