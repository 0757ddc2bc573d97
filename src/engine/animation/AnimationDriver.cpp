/*
 * Advances animation drivers once a frame from a list of those awake. Wake puts a driver on the
 * list, and the hook on the animation phase calls Advance on it with scaled or real time. After
 * the pass, drivers that are gone, switched off or no longer busy leave the list.
 */
#include "engine/animation/AnimationDriver.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace engine {

/// The drivers that have something to play.
class AwakeDrivers {
public:
    // Advance may wake other drivers and so grow the list, which is why it is walked by index:
    // iterators would not survive a reallocation.
    static void AdvanceAll()
    {
        const float scaled = Time::Delta();
        const float unscaled = Time::UnscaledDelta();
        // Those that an event wakes in this pass begin with the next one.
        for (size_t i = 0, count = list.size(); i < count; ++i)
            if (AnimationDriver* driver = list[i].Get(); driver && driver->IsActiveAndEnabled())
                Guarded([&] { driver->Advance(driver->unscaled ? unscaled : scaled); });

        // The flag is cleared together with the removal, so that a later Wake can enter the driver
        // again without ever listing it twice.
        std::erase_if(list, [](Ref<AnimationDriver> reference) {
            AnimationDriver* driver = reference.Get();
            if (driver)
                driver->awake = driver->IsActiveAndEnabled() && driver->IsBusy();
            return !driver || !driver->awake;
        });
    }

    static inline std::vector<Ref<AnimationDriver>> list;
};

static const FrameHook hook(Phase::Animation, AwakeDrivers::AdvanceAll);

ENGINE_TYPE(AnimationDriver, Component);

void AnimationDriver::Describe(TypeBuilder<AnimationDriver>& type)
{
    ENGINE_FIELDS(type, speed, unscaled);
}

void AnimationDriver::Wake()
{
    if (!std::exchange(awake, true))
        AwakeDrivers::list.emplace_back(this);
}

} // namespace engine
