#pragma once

#include "core/Basics.h"

class CharacterAnimatorController;

/// Someone who lives in the town.
class BaseCharacter : public Component {
public:
    std::string characterName;
    Ref<CharacterAnimatorController> AnimController;
};
