#pragma once

#include "audio/AudioClipType.h"
#include "core/MonoSingleton.h"
#include "engine/audio/AudioSource.h"

#include <map>

class AmbientSoundPlayerController;
class AudioContainer;

/// Plays the music, the interface sounds and the town's sounds, and keeps the player's music, sound and vibration
/// switches. The board has its own player, which follows the switches here. Its template is "Audio/AudioManager".
class AudioManager : public MonoSingleton<AudioManager> {
public:
    using Clip = engine::Asset<engine::AudioClip>;

    static constexpr char UI_AUDIO_CONTAINER[] = "UiAudioContainer";
    static constexpr char UI_BUTTON[] = "ui_button";
    static constexpr char UI_CLICK[] = "ui_click";
    static constexpr char UI_WINDOW_CLOSE[] = "ui_window_close";
    static constexpr char UI_WINDOW_OUT[] = "ui_window_out";
    static constexpr char UI_WINDOW_IN[] = "ui_window_in";
    static constexpr char APPEAR_OBJECTS[] = "appear_objects";
    static constexpr char APPEAR_ROADS[] = "appear_roads";
    static constexpr char APPEAR_PLANTS[] = "appear_plants";

    static void Describe(engine::TypeBuilder<AudioManager>& type);

    void Init() override;
    void OnStart() override;

    /// Reads the stored switches and applies them. Until then all three are off.
    void UpdateAll();
    /// A change from the board is stored, but leaves the town's music and ambience alone.
    void SwitchMusic(bool value, bool fromMatch3);
    void SwitchSound(bool value, bool fromMatch3);
    void SwitchVibrate(bool value, bool fromMatch3);
    bool IsMusicOn() const { return m_musicOn; }
    bool IsSoundOn() const { return m_soundOn; }
    bool IsVibrateOn() const { return m_vibrateOn; }

    void UpdateMusicPlayers();
    void UpdateUISource() { uiAudioSource->SetEnabled(m_soundOn); }
    void UpdateSceneSource() { sceneAudioSource->SetEnabled(m_soundOn && m_scene); }
    void UpdateSoundSources();

    void PlayMusic();
    void StopMusic() { gameMusic->Stop(); }
    void PlayDebugMusic(Clip clip);
    /// A speed is the seconds that a fade over the whole range takes. Fading in returns to the volume before the
    /// fade-out.
    void FadeOutMusic(float muteSpeed, float muteDelay);
    void FadeInMusic(float unmuteSpeed, float unmuteDelay);

    /// Unknown names and containers play nothing.
    void PlayDefaultUISound(AudioClipType clipType);
    void PlayDefaultUISound(const std::string& clipName) { PlayUISound(clipName); }
    void PlayUISound(const std::string& clipName);
    void PlayUISound(const Clip& clip, float volumeScale) { uiAudioSource->PlayOneShot(clip, volumeScale); }
    void PlaySceneSound(const std::string& audioContainerName, const std::string& clipName);
    void PlaySceneSound(const Clip& clip, float volumeScale) { sceneAudioSource->PlayOneShot(clip, volumeScale); }
    void PlayCachedSound(const std::string& clipName, float volumeScale);
    void ClipSimplePlayPiecesAdd();
    void ClipSimplePlayCoinAdd();

    /// A factor from 0 to 1 on all three sources, for quietening the game under an advertisement.
    float ADVolume() const { return adVolume; }
    void SetADVolume(float value);

    engine::Ref<engine::AudioSource> gameMusic;
    engine::Ref<engine::AudioSource> uiAudioSource;
    engine::Ref<engine::AudioSource> sceneAudioSource;
    engine::Ref<AmbientSoundPlayerController> ambientPlayers;
    std::vector<Clip> listCacheAudioClip;

private:
    void InitAudioVolume();
    void OnSceneChanged(const std::string& previous, const std::string& current);
    void StartFade(float target, float speed, float delay);
    engine::Routine FadeRoutine(float target, float speed, float delay);

    bool m_musicOn = false;
    bool m_soundOn = false;
    bool m_vibrateOn = false;
    /// The town is the active scene.
    bool m_scene = false;

    engine::Asset<AudioContainer> uiAudioContainer;
    std::map<std::string, engine::Asset<AudioContainer>> audioContainers;

    engine::RoutineHandle fade;
    float lastMusicVol = 0;
    float originGameVolume = 1;
    float originUIVolume = 1;
    float originSceneVolume = 1;
    float adVolume = 1;
};

/// Plays an interface sound, given by name or by kind, if there is a manager to play it.
inline void PlayUiSound(const std::string& clipName)
{
    if (const auto audio = AudioManager::Instance())
        audio->PlayDefaultUISound(clipName);
}
inline void PlayUiSound(AudioClipType clipType)
{
    if (const auto audio = AudioManager::Instance())
        audio->PlayDefaultUISound(clipType);
}
