#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

class CharacterAnimatorController;

/// Someone who lives in the town.
class BaseCharacter : public Component {
public:
    Vec3 GetPosition() const { return WorldPosition(); }
    Vec3 GetRotation() const { return engine::EulerOf(Owner()->WorldRotation()); }
    /// Whether it has an idle behaviour that is switched on.
    bool IsIdleEnabled() const
    {
        Pending();
        return false;
    }
    /// Starts the opening actions of its idle behaviour, if it has one.
    void LoadStartGameActions() { Pending(); }

    std::string characterName;
    Ref<CharacterAnimatorController> AnimController;
};
