#pragma once

#include "town/map/TriggeredObject.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

/// A decoration that stirs when something of the masked layers passes into it, such as a bush that rustles.
/// It stays stirred: leaving changes nothing.
class AnimatedTriggeredObject : public TriggeredObject {
public:
    static void Describe(engine::TypeBuilder<AnimatedTriggeredObject>& type);

    std::vector<engine::Ref<engine::Animator>> animators;
    /// The bool parameter that it sets.
    std::string boolValue;
    /// The layers whose objects stir it.
    int mask = 0;

protected:
    void OnTriggerEnter(engine::Ref<engine::BoxCollider> other) override;
};
