#include "town/map/AnimationObjectsActivator.h"

#include "core/Pending.h"

void AnimationObjectsActivator::SetActiveGameObject(const std::string&, bool)
{
    Pending();
}
