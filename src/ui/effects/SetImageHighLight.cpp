/*
 * Gives the image a copy of the highlight material at creation, then feeds the animated brightness
 * to the image's own material from frame to frame.
 */
#include "ui/effects/SetImageHighLight.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

ENGINE_TYPE(SetImageHighLight, Component);

void SetImageHighLight::Describe(TypeBuilder<SetImageHighLight>& type)
{
    ENGINE_REQUIRED(type, highLightMaterial, imagesInChild);
    ENGINE_FIELDS(type, lightValue);
}

void SetImageHighLight::OnCreate()
{
    // Copied so that the brightness of this image isn't written into the shared asset.
    imagesInChild->material = highLightMaterial->Copy();
}

void SetImageHighLight::Update()
{
    if (lightValue != 1)
        imagesInChild->OwnMaterial().SetFloat("_Lighter", lightValue);
}
