#pragma once

#include "core/Basics.h"

/// Has objects elsewhere in the tree come and go with its own.
class UISubObject : public Component {
public:
    static void Describe(TypeBuilder<UISubObject>& type);

    virtual void ForceUpdate() { Activate(Owner()->IsActiveSelf()); }
    virtual void Activate(bool value);

    void OnEnable() override { Activate(true); }
    void OnDisable() override { Activate(false); }

    std::vector<Ref<SceneObject>> objects;
};
