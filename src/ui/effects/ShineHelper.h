#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// A streak of light on the image of its object; the object's animator moves it through `shineLocation`.
class ShineHelper : public Component {
public:
    static void Describe(TypeBuilder<ShineHelper>& type);

    void OnStart() override;
    void Update() override;

private:
    Asset<engine::Material> shineMaterial;
    float speed = 0.35f;
    float shineWidth = 0.035f;
    float shineLocation = 0;
    float power = 0.5f;
    Ref<engine::Image> _image;
};
