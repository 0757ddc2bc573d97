/*
 * Plays the sounds of a window animation: opening uses the clip type and then the clip name,
 * closing the type alone.
 */
#include "ui/animation/UIBaseWindowAnimation.h"

#include "audio/AudioManager.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIBaseWindowAnimation, Component);

void UIBaseWindowAnimation::Describe(TypeBuilder<UIBaseWindowAnimation>& type)
{
    ENGINE_FIELDS(type, openClipType, openClipName, closeClipType);
}

void UIBaseWindowAnimation::PlayOpenAudio() const
{
    PlayUiSound(openClipType);
    PlayUiSound(openClipName);
}

void UIBaseWindowAnimation::PlayCloseAudio() const
{
    PlayUiSound(closeClipType);
}
