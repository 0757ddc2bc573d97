#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Cuts a shaped hole into an image by feeding its material. Changed fields show after `ApplyParams`.
class UIImageMaskController : public Component {
public:
    static void Describe(TypeBuilder<UIImageMaskController>& type);

    void ApplyParams();

    void OnCreate() override;

    Ref<engine::Image> mask;
    bool isOn = true;
    /// The hole's shape.
    Asset<engine::Sprite> texture;
    Vec2 position{0};
    Vec2 size{1};
    Vec2 pivot{0.5f};
    Vec2 scale{1};
    Vec2 slice{0};
    float opacity = 1;
    float additive = 0;
    bool flipXY = false;
    bool mirrorX = false;
    bool mirrorY = false;
    bool ApplyOnAwake = false;
};
