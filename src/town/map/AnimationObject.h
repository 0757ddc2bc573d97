#pragma once

#include "core/Basics.h"

class CharacterAnimatorController;
class MovementController;

/// A thing in the town that cutscenes animate and move by its name, such as a cart or a boat. It registers itself
/// with the game controller.
class AnimationObject : public Component {
public:
    static void Describe(TypeBuilder<AnimationObject>& type);

    void OnCreate() override;
    void OnStart() override;

    bool IsRegistered() const { return m_Inited; }

    std::string ObjectName;
    Ref<CharacterAnimatorController> AnimController;
    Ref<::MovementController> MovementController;

private:
    void Register();

    bool m_Inited = false;
};
