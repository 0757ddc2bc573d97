#include "ui/animation/UIBaseWindowAnimation.h"

#include "core/audio/AudioManager.h"
#include "engine/reflect/Describe.h"

namespace {

void PlaySound(AudioClipType clipType)
{
    if (AudioManager::HasInstance())
        AudioManager::Instance()->PlayDefaultUISound(clipType);
}

} // namespace

ENGINE_TYPE(UIBaseWindowAnimation, Component);

void UIBaseWindowAnimation::Describe(TypeBuilder<UIBaseWindowAnimation>& type)
{
    ENGINE_FIELDS(type, openClipType, closeClipType);
}

void UIBaseWindowAnimation::PlayOpenAudio() const
{
    PlaySound(openClipType);
}

void UIBaseWindowAnimation::PlayCloseAudio() const
{
    PlaySound(closeClipType);
}
