/*
 * Shows a picture and an effect as timed copies under the windows root, so they do not hang on
 * this component's own object, which HideElement destroys.
 */
#include "ui/animation/UIExplosionChainPopupTween.h"

#include "engine/reflect/Describe.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr float Lifetime = 3;

Ref<SceneObject> ShowBriefly(Ref<SceneObject> source)
{
    const Ref<SceneObject> copy = Instantiate(source, UIMainController::Instance()->windowsRoot);
    Destroy(copy, Lifetime);
    return copy;
}

} // namespace

ENGINE_TYPE(UIExplosionChainPopupTween, UIElementBaseAnimation);

void UIExplosionChainPopupTween::Describe(TypeBuilder<UIExplosionChainPopupTween>& type)
{
    ENGINE_FIELDS(type, index);
    ENGINE_REQUIRED(type, imageAnimations, imageFX);
}

void UIExplosionChainPopupTween::ShowElement(UIAnimationMode)
{
    _animate = true;
    // With three pictures an index of 5 becomes 2, and the field keeps that value. At least one
    // picture is needed: with none the index becomes -1 and at() throws.
    index = std::min(index, static_cast<int>(imageAnimations.size()) - 1);
    ShowBriefly(imageAnimations.at(index));
    tmpGob = ShowBriefly(imageFX);
}

void UIExplosionChainPopupTween::HideElement(UIAnimationMode)
{
    Destroy(Owner());
}
