#pragma once

#include "core/spawning/ObjectData.h"
#include "engine/scene/Component.h"

/// Clones a template once when a clip's event or a control asks for it.
class InstantiateComponent : public engine::Component, public ObjectData {
public:
    static void Describe(engine::TypeBuilder<InstantiateComponent>& type);

    void InstantiateTrigger() { Trigger(); }
    void InstantiateAsChildTrigger();
};
