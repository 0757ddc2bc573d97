#pragma once

#include "engine/colliders/TriggerVolume.h"

/// The base of town objects that react when something solid walks into their box and out of it again.
class TriggeredObject : public engine::TriggerVolume {
protected:
    void OnTriggerEnter(engine::Ref<engine::BoxCollider> /*other*/) override {}
    void OnTriggerExit(engine::Ref<engine::BoxCollider> /*other*/) override {}
};
