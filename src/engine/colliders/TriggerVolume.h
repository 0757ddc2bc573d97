#pragma once

#include "engine/colliders/BoxCollider.h"

namespace engine {

/// The base of components that react to solid boxes entering and leaving the `BoxCollider` of their object.
class TriggerVolume : public Component {
public:
    void FixedUpdate() override;

protected:
    virtual void OnTriggerEnter(Ref<BoxCollider> /*other*/) {}
    /// Not called for a box that was destroyed inside.
    virtual void OnTriggerExit(Ref<BoxCollider> /*other*/) {}

private:
    std::vector<Ref<BoxCollider>> inside;
};

} // namespace engine
