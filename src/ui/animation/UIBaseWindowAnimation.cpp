#include "ui/animation/UIBaseWindowAnimation.h"

#include "core/audio/AudioManager.h"
#include "engine/reflect/Describe.h"

namespace {

void PlaySound(const auto& sound)
{
    if (AudioManager::HasInstance())
        AudioManager::Instance()->PlayDefaultUISound(sound);
}

} // namespace

ENGINE_TYPE(UIBaseWindowAnimation, Component);

void UIBaseWindowAnimation::Describe(TypeBuilder<UIBaseWindowAnimation>& type)
{
    ENGINE_FIELDS(type, openClipType, openClipName, closeClipType);
}

void UIBaseWindowAnimation::PlayOpenAudio() const
{
    PlaySound(openClipType);
    PlaySound(openClipName);
}

void UIBaseWindowAnimation::PlayCloseAudio() const
{
    PlaySound(closeClipType);
}
