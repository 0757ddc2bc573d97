/*
 * Turns one configured kind into a call on AudioManager: Custom plays the named clip through the
 * scene source, other kinds go through the standard names to the interface source, and without a
 * manager nothing happens.
 */
#include "audio/AudioEmitter.h"

#include "audio/AudioManager.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AudioEmitter, engine::Component);

void AudioEmitter::Describe(engine::TypeBuilder<AudioEmitter>& type)
{
    ENGINE_FIELDS(type, clipType, customClipContainerName, customClipName);
    ENGINE_METHODS(type, PlayUISound);
}

void AudioEmitter::PlayUISound()
{
    if (!AudioManager::HasInstance())
        return;
    if (clipType == AudioClipType::Custom)
        AudioManager::Instance()->PlaySceneSound(customClipContainerName, customClipName);
    else
        AudioManager::Instance()->PlayDefaultUISound(clipType);
}
