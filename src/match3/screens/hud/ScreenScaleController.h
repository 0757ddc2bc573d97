#pragma once

#include "core/Basics.h"

/// Names the parts of the HUD that a notched screen could cut into. Their anchors make do without its help.
class ScreenScaleController : public Component {
public:
    static void Describe(TypeBuilder<ScreenScaleController>& type);

    void SetIphoneXScreen() {}

private:
    std::vector<Ref<SceneObject>> panels, sideMasks;
};
