/*
 * Switches on an optional effect and plays an optional clip; an empty clip name returns 0 without
 * touching animationController.
 */
#include "match3/screens/hud/FlyingItem.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(FlyingItem, Component);

void FlyingItem::Describe(TypeBuilder<FlyingItem>& type)
{
    ENGINE_FIELDS(type, popupClip, hitClip, popupPS, hitPS, animationController);
}

float FlyingItem::Play(const std::string& clip, Ref<SceneObject> effect)
{
    if (effect)
        effect->SetActive(true);
    return clip.empty() ? 0 : animationController->Play(clip);
}
