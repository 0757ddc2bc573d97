/*
 * Sets a bool parameter on a group of animators when a collider on a masked layer enters.
 */
#include "town/map/AnimatedTriggeredObject.h"

#include "core/TesselExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AnimatedTriggeredObject, TriggeredObject);

void AnimatedTriggeredObject::Describe(engine::TypeBuilder<AnimatedTriggeredObject>& type)
{
    ENGINE_FIELDS(type, animators, boolValue, mask);
}

void AnimatedTriggeredObject::OnTriggerEnter(engine::Ref<engine::BoxCollider> other)
{
    if (!TesselExtensions::Contains(mask, other->Owner()->Layer()))
        return;
    for (const auto& animator : animators) {
        // An animator that is not ready is skipped, not queued; only a later entry can set its
        // bool.
        if (animator && animator->IsReady())
            animator->SetBool(boolValue, true);
    }
}
