#pragma once

#include "core/Basics.h"

/// A level is loaded on top of the town; this switches the town's camera and scenery off for as long.
class TownView : public Component {
public:
    static void Describe(TypeBuilder<TownView>& type);

    void LateUpdate() override;

private:
    Ref<SceneObject> view;
};
