/*
 * Puts the shine material on the image at start and then passes the animated location on in each
 * frame.
 */
#include "ui/effects/ShineHelper.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(ShineHelper, Component);

void ShineHelper::Describe(TypeBuilder<ShineHelper>& type)
{
    ENGINE_FIELDS(type, shineMaterial, speed, shineWidth, shineLocation, power);
}

void ShineHelper::OnStart()
{
    _image = GetComponent<Image>();
    // Assigned before OwnMaterial is asked for, so that the values below go to the shine material
    // and not to the one the image had before.
    _image->material = shineMaterial;
    Material& material = _image->OwnMaterial();
    material.SetFloat("_ShineLocation", shineLocation);
    material.SetFloat("_ShineWidth", shineWidth);
    material.SetFloat("_Power", power);
    GetComponent<Animator>()->speed = speed;
}

void ShineHelper::Update()
{
    // Width, power and speed are applied at start alone; changing those fields later has no effect
    // here.
    _image->OwnMaterial().SetFloat("_ShineLocation", shineLocation);
}
