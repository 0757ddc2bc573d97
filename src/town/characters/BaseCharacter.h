#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

class CharacterAnimatorController;
class MainCharacterAI;
class MovementController;

/// Someone who lives in the town.
class BaseCharacter : public Component {
public:
    Vec3 GetPosition() const { return WorldPosition(); }
    Vec3 GetRotation() const { return engine::EulerOf(Owner()->WorldRotation()); }
    void SetPosition(Vec3 position) { Owner()->SetWorldPosition(position); }
    /// Whether it has an idle behaviour that is switched on.
    bool IsIdleEnabled() const
    {
        Pending();
        return false;
    }
    /// Starts the opening actions of its idle behaviour, if it has one.
    void LoadStartGameActions() { Pending(); }

    void OnDestroy() override
    {
        OnRemoveCharacter.Raise(this);
        OnRemoveCharacter.Clear();
    }

    /// Raised once, when its object is destroyed.
    Event<Ref<BaseCharacter>> OnRemoveCharacter;

    std::string characterName;
    Ref<CharacterAnimatorController> AnimController;
    Ref<::MovementController> MovementController;
    /// None for a character without an idle behaviour.
    Ref<MainCharacterAI> CharacterAI;
};
