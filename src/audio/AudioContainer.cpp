/*
 * Looks up sounds by name in a list; entries without a name get their clip's after reading, so the
 * search finds them too.
 */
#include "audio/AudioContainer.h"

#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AudioContainer, engine::Resource);

void AudioData::Describe(engine::TypeBuilder<AudioData>& type)
{
    ENGINE_FIELDS(type, name, volumeScale);
    ENGINE_REQUIRED(type, clip);
}

void AudioData::OnAfterRead()
{
    if (name.empty() && clip)
        name = clip->Name();
}

void AudioContainer::Describe(engine::TypeBuilder<AudioContainer>& type)
{
    ENGINE_FIELDS(type, audio);
}

AudioData AudioContainer::GetAudioData(std::string_view name) const
{
    // The first match wins if names repeat, and case counts.
    if (const auto found = std::ranges::find(audio, name, &AudioData::name); found != audio.end())
        return *found;
    AudioData silence;
    // A new record has a scale of 1, so silence needs this 0.
    silence.volumeScale = 0;
    return silence;
}

AudioData AudioContainer::GetRandomAudioData() const
{
    return engine::Random::Pick(audio);
}
