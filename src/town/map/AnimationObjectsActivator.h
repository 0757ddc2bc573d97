#pragma once

#include "core/Basics.h"

/// Shows the props that belong to a character's animations.
class AnimationObjectsActivator : public Component {
public:
    void SetActiveGameObject(const std::string& animName, bool isActive);
};
