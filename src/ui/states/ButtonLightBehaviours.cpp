/*
 * Changes the look of a button as its animator moves between states. Each behaviour passes a
 * material, or null for the plain look, to SetMaterial on entering or leaving its state.
 * SetButtonPressFlowLight inherits the entry of SetButtonPressHighLight and replaces only the
 * exit, so the two differ in what the button is left with.
 */
#include "ui/states/ButtonLightBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

void SetMaterial(const Animator& animator, const Asset<Material>& material)
{
    for (const Ref<Image>& image : animator.Owner()->GetComponentsInChildren<Image>())
        image->material = material;
}

} // namespace

ENGINE_TYPE(SetButtonNormalLight, StateBehaviour);
ENGINE_TYPE(SetButtonNormalFlowLight, StateBehaviour);
ENGINE_TYPE(SetButtonPressHighLight, StateBehaviour);
ENGINE_TYPE(SetButtonPressFlowLight, SetButtonPressHighLight);

void SetButtonNormalLight::OnStateEnter(Animator& animator, const StateInfo&)
{
    SetMaterial(animator, nullptr);
}

void SetButtonNormalFlowLight::Describe(TypeBuilder<SetButtonNormalFlowLight>& type)
{
    ENGINE_FIELDS(type, btnFlowlight_GameUIBtnMaterial);
}

void SetButtonNormalFlowLight::OnStateEnter(Animator& animator, const StateInfo&)
{
    SetMaterial(animator, btnFlowlight_GameUIBtnMaterial);
}

void SetButtonPressHighLight::Describe(TypeBuilder<SetButtonPressHighLight>& type)
{
    ENGINE_FIELDS(type, btnHighLightMaterial, lightValue);
}

void SetButtonPressHighLight::OnStateEnter(Animator& animator, const StateInfo&)
{
    // The brightness is written to the material itself, not to an image, so it must be a material
    // that other users may see changed. Without one, the images get null here, as they do on exit.
    if (btnHighLightMaterial)
        btnHighLightMaterial->SetFloat("_Lighter", lightValue);
    SetMaterial(animator, btnHighLightMaterial);
}

void SetButtonPressHighLight::OnStateExit(Animator& animator, const StateInfo&)
{
    SetMaterial(animator, nullptr);
}

void SetButtonPressFlowLight::Describe(TypeBuilder<SetButtonPressFlowLight>& type)
{
    ENGINE_FIELDS(type, btnFlowlight_GameUIBtnMaterial);
}

// The base's exit is not called: the null it sets would be overwritten here at once.
void SetButtonPressFlowLight::OnStateExit(Animator& animator, const StateInfo&)
{
    SetMaterial(animator, btnFlowlight_GameUIBtnMaterial);
}
