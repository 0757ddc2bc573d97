#pragma once

#include "core/Basics.h"

class AudioContainer;

namespace engine {
class AudioSource;
}

/// The town's background sound: two players, so that one clip could fade into the next. It is on only in the town
/// and while sound effects are on; no clip is started yet, so switching it on starts nothing.
class AmbientSoundPlayerController : public Component {
public:
    ENGINE_NESTED_ENUM(AmbientType, None = 0, Music = 1, AmbientSound = 2);

    /// One of the two players.
    struct AmbientSoundPlayer {
        static void Describe(TypeBuilder<AmbientSoundPlayer>& type);

        Ref<engine::AudioSource> source;
    };

    static constexpr char AMBIENT_AUDIO_CONTAINER[] = "AmbientAudioContainer";

    static void Describe(TypeBuilder<AmbientSoundPlayerController>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Switches it on, if sound effects are on.
    void PlayAmbient();
    /// Silences both players and switches it off.
    void StopAmbient();
    void InitPlayers();
    void SwapPlayers() { std::swap(_primaryPlayer, _waitingPlayer); }
    /// In the town, once the time for the next clip has come.
    bool ShouldSwitchClip() const;
    AmbientType GetNewAmbientType() const;
    /// Never switches.
    bool TrySwitchAmbient() { return false; }

    AmbientType CurrentAmbientType() const { return _currentAmbientType; }
    const AmbientSoundPlayer* PrimaryPlayer() const { return _primaryPlayer; }

    AmbientSoundPlayer player1;
    AmbientSoundPlayer player2;
    Asset<AudioContainer> ambientSounds;
    /// Seconds that one clip takes to fade into the next.
    float transitionDuration = 0;

private:
    void Subscribe();
    void OnSceneChanged(const std::string& previous, const std::string& current);

    std::string _activeSceneName;
    AmbientType _currentAmbientType = AmbientType::None;
    /// The scaled time at which the next clip is due.
    float _nextSwapTime = 0;
    AmbientSoundPlayer* _primaryPlayer = nullptr;
    AmbientSoundPlayer* _waitingPlayer = nullptr;
    bool subscribed = false;
};
