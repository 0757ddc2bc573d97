#pragma once

#include "engine/audio/AudioClip.h"

/// A clip with the name that it is asked for by.
struct AudioData {
    static void Describe(engine::TypeBuilder<AudioData>& type);

    AudioData() = default;
    explicit AudioData(engine::Asset<engine::AudioClip> sound) : name(sound->Name()), clip(std::move(sound)) {}

    /// An entry that gives no name takes its clip's.
    void OnAfterRead();

    std::string name;
    engine::Asset<engine::AudioClip> clip;
    float volumeScale = 1;
};

/// A settings asset with a set of named sounds.
class AudioContainer : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<AudioContainer>& type);

    /// An unknown name gives a record without clip or volume.
    AudioData GetAudioData(std::string_view name) const;
    engine::Asset<engine::AudioClip> GetClip(std::string_view name) const { return GetAudioData(name).clip; }
    AudioData GetRandomAudioData() const;
    engine::Asset<engine::AudioClip> GetRandomClip() const { return GetRandomAudioData().clip; }

    std::vector<AudioData> audio;
};
