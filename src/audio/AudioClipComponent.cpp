/*
 * Passes the configured container and clip names to AudioManager as a scene sound, from OnStart if
 * playOnAwake is set or through the described Play method; without a manager nothing sounds.
 */
#include "audio/AudioClipComponent.h"

#include "audio/AudioManager.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AudioClipComponent, engine::Component);

void AudioClipComponent::Describe(engine::TypeBuilder<AudioClipComponent>& type)
{
    ENGINE_FIELDS(type, playOnAwake, containerName, clipName);
    ENGINE_METHODS(type, Play);
}

void AudioClipComponent::OnStart()
{
    if (playOnAwake)
        Play();
}

void AudioClipComponent::Play()
{
    if (AudioManager::HasInstance())
        AudioManager::Instance()->PlaySceneSound(containerName, clipName);
}
