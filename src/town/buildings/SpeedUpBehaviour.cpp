/*
 * Sets the animator's playback speed from its movement parameter while the state runs, and
 * restores it on exit.
 */
#include "town/buildings/SpeedUpBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

ENGINE_TYPE(SpeedUpBehaviour, engine::StateBehaviour);

void SpeedUpBehaviour::Describe(TypeBuilder<SpeedUpBehaviour>& type)
{
    ENGINE_FIELDS(type, baseSpeed);
}

void SpeedUpBehaviour::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& /*state*/)
{
    // With a base of 3, a movement of 1.5 gives 3 / 3 = 1 and one of 6 gives 2. The check keeps a
    // zero base from dividing.
    if (baseSpeed > 0)
        animator.speed = std::max(animator.GetFloat(FORWARD), baseSpeed) / baseSpeed;
}

void SpeedUpBehaviour::OnStateExit(engine::Animator& animator, const engine::StateInfo& /*state*/)
{
    // The speed belongs to the whole animator, so the next state would otherwise inherit it.
    animator.speed = 1;
}
