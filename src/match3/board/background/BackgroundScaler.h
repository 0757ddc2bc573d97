#pragma once

#include "core/Basics.h"

namespace engine {
class Camera;
}

namespace Match3Engine {

/// Scales a backdrop with a camera's size, so that it fills the view at any zoom.
class BackgroundScaler : public Component {
public:
    static void Describe(TypeBuilder<BackgroundScaler>& type);

    void LateUpdate() override;

private:
    Ref<engine::Camera> targetCamera;
    float minSize = 5;
    float multiplier = 0.2f;
};

} // namespace Match3Engine
