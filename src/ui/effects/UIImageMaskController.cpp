#include "ui/effects/UIImageMaskController.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

ENGINE_TYPE(UIImageMaskController, Component);

void UIImageMaskController::Describe(TypeBuilder<UIImageMaskController>& type)
{
    ENGINE_REQUIRED(type, mask);
    ENGINE_FIELDS(type, isOn, texture, position, size, pivot, scale, slice, opacity, additive, flipXY, mirrorX, mirrorY,
                  ApplyOnAwake);
    ENGINE_METHODS(type, ApplyParams);
}

void UIImageMaskController::OnCreate()
{
    if (ApplyOnAwake)
        ApplyParams();
}

void UIImageMaskController::ApplyParams()
{
    if (!isOn)
        return;
    engine::Material& material = mask->OwnMaterial();
    const auto setPair = [&](const std::string& name, Vec2 value) {
        material.SetFloat(name + "X", value.x);
        material.SetFloat(name + "Y", value.y);
    };
    material.sprite = texture;
    setPair("_MaskCenter", position);
    setPair("_MaskSize", size);
    setPair("_MaskPivot", pivot);
    setPair("_MaskScale", scale * Vec2(mirrorX ? -1 : 1, mirrorY ? -1 : 1));
    setPair("_MaskSlice", slice);
    material.SetFloat("_MaskOpacity", opacity);
    material.SetFloat("_MaskAdditive", additive);
    material.SetFloat("_FlipXY", flipXY ? 1 : 0);
}
