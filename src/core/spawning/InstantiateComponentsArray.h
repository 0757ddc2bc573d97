#pragma once

#include "core/spawning/ObjectData.h"
#include "engine/scene/Component.h"

/// Clones one of several templates, each once, when a clip's event or a control asks for it by index.
class InstantiateComponentsArray : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InstantiateComponentsArray>& type);

    void InstantiateTrigger(int i) { objects.at(i).Trigger(); }
    void InstantiateAsChildTrigger(int i) { objects.at(i).Trigger(Owner()); }

    std::vector<ObjectData> objects;
};
