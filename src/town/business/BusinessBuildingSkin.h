// The looks of a business building, one for each level.
#pragma once

#include "core/Basics.h"
#include "town/business/BusinessBuilding.h"

namespace engine {
class Animator;
class Clip;
class SpriteRenderer;
} // namespace engine

/// The sprites of one level of a business building, and the marker that shows while the business is ready.
class BusinessBuildingSkin : public Component {
public:
    static void Describe(TypeBuilder<BusinessBuildingSkin>& type);

    /// Visible is opaque white, transparent is half see-through; disabled changes nothing.
    virtual void ChangeState(BusinessBuilding::State state);

    std::vector<Ref<engine::SpriteRenderer>> sprites;
    Ref<SceneObject> readyState;
};

/// A skin that also carries an animation, which it does not play.
class BusinessAnimatedBuildingSkin : public BusinessBuildingSkin {
public:
    static void Describe(TypeBuilder<BusinessAnimatedBuildingSkin>& type);

    void ChangeState(BusinessBuilding::State state) override { BusinessBuildingSkin::ChangeState(state); }
    void PlayAnimation() {}

    Asset<engine::Clip> clip;
    Ref<engine::Animator> animator;
};
