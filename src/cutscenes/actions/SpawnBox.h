#pragma once

#include "core/Basics.h"

/// The box that a character steps out of. Its opening clip calls `OnCompleteAnimationEvent` when the character is to
/// appear and `OnDestroyAnimationEvent` when the box is to vanish; the box removes itself.
class SpawnBox : public engine::Component {
public:
    static void Describe(TypeBuilder<SpawnBox>& type);

    void OnCompleteAnimationEvent() { OnComplete.Raise(); }
    void OnDestroyAnimationEvent() { engine::Destroy(Owner()); }

    Event<> OnComplete;
};
