/*
 * Switches the objects listed under an animation's name on or off, after hiding all of them at
 * start.
 */
#include "town/map/AnimationObjectsActivator.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(AnimationObjectsActivator, Component);

void AnimationObjectsActivator::AnimationObjectData::Describe(TypeBuilder<AnimationObjectData>& type)
{
    ENGINE_FIELDS(type, animName, gObject);
}

void AnimationObjectsActivator::Describe(TypeBuilder<AnimationObjectsActivator>& type)
{
    ENGINE_FIELDS(type, animObjects, OnlyOneObjActive);
}

void AnimationObjectsActivator::OnStart()
{
    for (const AnimationObjectData& entry : animObjects) {
        if (entry.gObject)
            entry.gObject->SetActive(false);
    }
}

void AnimationObjectsActivator::SetActiveGameObject(const std::string& animName, bool isActive)
{
    for (const AnimationObjectData& entry : animObjects) {
        if (!entry.gObject)
            continue;
        // Hiding comes before the name check, so a call with isActive false, or with an unlisted
        // name, leaves all the props hidden, whichever animation they belong to.
        if (OnlyOneObjActive)
            entry.gObject->SetActive(false);
        if (entry.animName == animName)
            entry.gObject->SetActive(isActive);
    }
}
