#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Scales its object by how much narrower the camera's view is than a default one.
class UIScaler : public Component {
public:
    static void Describe(TypeBuilder<UIScaler>& type);

    void OnEnable() override { Fit(); }
    void OnApplicationFocus(bool focused) override;

private:
    void Fit();

    /// Width over height.
    float defaultAspect = 1.7777778f;
    Ref<engine::Camera> _camera;
};
