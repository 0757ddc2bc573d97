/*
 * Runs a routine from OnStart that emits a bolt from the start object to the next target, waits
 * for the interval and goes round the list again.
 */
#include "devtools/workbench/TestLightning.h"

#include "engine/reflect/Describe.h"

using namespace engine;
using Match3Engine::ParticleBolt;

ENGINE_TYPE(TestLightning, Component);

void TestLightning::Describe(TypeBuilder<TestLightning>& type)
{
    ENGINE_REQUIRED(type, lightning, startTransform);
    ENGINE_FIELDS(type, endTransforms, interval, parameters);
}

Routine TestLightning::Fire()
{
    const Vec3 towardsCamera{0, 0, -5};
    const Vec3 start = startTransform->WorldPosition() + towardsCamera;
    // The list is tested before each bolt, so emptying it ends the routine. With three targets, i
    // = 4 picks the second.
    for (size_t i = 0; !endTransforms.empty(); ++i) {
        const Vec3 end = endTransforms[i % endTransforms.size()]->WorldPosition() + towardsCamera;
        Instantiate(lightning)->Emit(start, end, parameters, [](Ref<ParticleBolt> bolt) { Destroy(bolt->Owner()); });
        co_await Seconds(interval);
    }
}
