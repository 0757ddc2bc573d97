/*
 * Copies the component's fields into the material of the mask image, whose shader draws the hole.
 * This happens at creation if ApplyOnAwake is set, and otherwise when a caller asks for it after
 * writing the fields.
 */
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
    // While the controller is off, the material keeps what it was last given, so clearing isOn
    // doesn't take away a hole that is already shown.
    if (!isOn)
        return;
    engine::Material& material = mask->OwnMaterial();
    const auto setPair = [&](std::string_view x, std::string_view y, Vec2 value) {
        material.SetFloat(x, value.x);
        material.SetFloat(y, value.y);
    };
    // The shape of the hole, which the shader reads as "_MainTex".
    material.sprite = texture;
    setPair("_MaskCenterX", "_MaskCenterY", position);
    setPair("_MaskSizeX", "_MaskSizeY", size);
    setPair("_MaskPivotX", "_MaskPivotY", pivot);
    // Mirroring is a negative scale: a scale of (2, 1) with mirrorX set is sent as (-2, 1).
    setPair("_MaskScaleX", "_MaskScaleY", scale * Vec2(mirrorX ? -1 : 1, mirrorY ? -1 : 1));
    setPair("_MaskSliceX", "_MaskSliceY", slice);
    material.SetFloat("_MaskOpacity", opacity);
    material.SetFloat("_MaskAdditive", additive);
    // The shader takes the flag as a number, so it is sent as 1 or 0.
    material.SetFloat("_FlipXY", flipXY ? 1 : 0);
}
