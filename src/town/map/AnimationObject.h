#pragma once

#include "core/Basics.h"

class CharacterAnimatorController;

/// A thing in the town that cutscenes animate by name.
class AnimationObject : public Component {
public:
    std::string ObjectName;
    Ref<CharacterAnimatorController> AnimController;
};
