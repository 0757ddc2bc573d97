/*
 * Forwards a trigger name to another animator and drops it when there is none or its object is
 * inactive.
 */
#include "town/map/AnimatorTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AnimatorTrigger, Component);

void AnimatorTrigger::Describe(TypeBuilder<AnimatorTrigger>& type)
{
    ENGINE_FIELDS(type, animator);
    ENGINE_METHODS(type, SetTrigger);
}

void AnimatorTrigger::SetTrigger(const std::string& name)
{
    if (animator && animator->Owner()->IsActive())
        animator->SetTrigger(name);
}
