#pragma once

#include "core/Basics.h"

/// Moves elements aside to make room for the social button, once the player's level has unlocked that.
class OffsetTools : public Component {
public:
    static void Describe(TypeBuilder<OffsetTools>& type);

    void OnCreate() override;

private:
    std::vector<Ref<SceneObject>> listItems;
};
