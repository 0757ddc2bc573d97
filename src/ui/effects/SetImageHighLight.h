#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Lets an animation brighten an image through `lightValue`.
class SetImageHighLight : public Component {
public:
    static void Describe(TypeBuilder<SetImageHighLight>& type);

    void OnCreate() override;
    void Update() override;

    float lightValue = 1;

private:
    Asset<engine::Material> highLightMaterial;
    Ref<engine::Image> imagesInChild;
};
