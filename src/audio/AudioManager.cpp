/*
 * Drives three sources, for music, interface and scene sounds, from stored switches and scene
 * changes. OnStart subscribes to SceneLoader and records the sources' volumes; the arrival in
 * MapScene from SplashScene loads the switches through UpdateAll. The Switch methods store a
 * change and then update what depends on it, while the scene source also needs m_scene to be set.
 * Sounds asked for by name are looked up in containers that are loaded on first use and kept.
 */
#include "audio/AudioManager.h"

#include "audio/AudioContainer.h"
#include "content/AssetBundlesLoader.h"
#include "core/KelpConstants.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/SceneLoader.h"
#include "town/map/AmbientSoundPlayerController.h"

using engine::KeyValueStore;

namespace {

constexpr float FirstFadeInSpeed = 4.5f;

void Store(const char* key, bool value)
{
    KeyValueStore::SetInt(key, value ? 1 : 0);
    KeyValueStore::Save();
}

// Custom, None and DefaultWindowOpen have no clip here and give null, which PlayDefaultUISound
// takes as silence.
const char* ClipNameOf(AudioClipType type)
{
    switch (type) {
    case AudioClipType::DefaultButton: return AudioManager::UI_BUTTON;
    case AudioClipType::DefaultClick: return AudioManager::UI_CLICK;
    case AudioClipType::DefaultCloseButton: return AudioManager::UI_WINDOW_CLOSE;
    case AudioClipType::DefaultWindowClose: return AudioManager::UI_WINDOW_OUT;
    case AudioClipType::TouchCoin: return "touchcoin";
    case AudioClipType::Reward: return "Reward";
    case AudioClipType::TreasureChest: return "TreasureChest";
    default: return nullptr;
    }
}

} // namespace

ENGINE_TYPE(AudioManager, engine::Component);

void AudioManager::Describe(engine::TypeBuilder<AudioManager>& type)
{
    ENGINE_REQUIRED(type, gameMusic, uiAudioSource, sceneAudioSource);
    ENGINE_FIELDS(type, ambientPlayers, listCacheAudioClip);
}

void AudioManager::Init()
{
    engine::Scenes::KeepAcrossScenes(Owner());
}

void AudioManager::OnStart()
{
    if (const auto loader = SceneLoader::Instance())
        loader->OnSceneChanged.Add(this, &AudioManager::OnSceneChanged);
    InitAudioVolume();
}

void AudioManager::InitAudioVolume()
{
    // Kept as the full levels that SetADVolume scales, so repeated calls do not compound.
    originGameVolume = lastMusicVol = gameMusic->Volume();
    originUIVolume = uiAudioSource->Volume();
    originSceneVolume = sceneAudioSource->Volume();
}

void AudioManager::OnSceneChanged(const std::string& previous, const std::string& current)
{
    if (current == "Match3Scene") {
        m_scene = false;
        StopMusic();
        UpdateSceneSource();
    } else if (current == "MapScene") {
        if (previous == "SplashScene") {
            UpdateAll();
            FadeInMusic(FirstFadeInSpeed, 0);
        }
        // Set before UpdateSceneSource, which enables the source only when sound is on and the
        // town is active.
        m_scene = true;
        UpdateMusicPlayers();
        UpdateSceneSource();
    }
}

void AudioManager::UpdateAll()
{
    // Music and sound are stored as mutes, so 0 means on; vibration is stored as it is, so 1 means
    // on.
    SwitchMusic(KeyValueStore::GetInt(KelpConstants::USERSET_MUTE_MUSIC) == 0, false);
    UpdateMusicPlayers();
    SwitchSound(KeyValueStore::GetInt(KelpConstants::USERSET_MUTE_SOUND) == 0, false);
    SwitchVibrate(KeyValueStore::GetInt(KelpConstants::USERSET_ENABLE_VIBRATE) == 1, false);
    // The Switch methods return early when a value has not changed, so the sources are brought
    // into line here in either case.
    UpdateUISource();
    UpdateSoundSources();
    engine::Log("AudioManagerupdateAll()方法执行");
}

void AudioManager::SwitchMusic(bool value, bool fromMatch3)
{
    // The exchange sets the new value and returns the old one; an unchanged switch writes nothing
    // to the store.
    if (std::exchange(m_musicOn, value) == value)
        return;
    Store(KelpConstants::USERSET_MUTE_MUSIC, !value);
    if (!fromMatch3)
        UpdateMusicPlayers();
}

void AudioManager::SwitchSound(bool value, bool fromMatch3)
{
    if (std::exchange(m_soundOn, value) == value)
        return;
    Store(KelpConstants::USERSET_MUTE_SOUND, !value);
    UpdateUISource();
    UpdateSceneSource();
    if (!fromMatch3)
        UpdateSoundSources();
}

void AudioManager::SwitchVibrate(bool value, bool)
{
    if (std::exchange(m_vibrateOn, value) != value)
        Store(KelpConstants::USERSET_ENABLE_VIBRATE, value);
}

void AudioManager::UpdateMusicPlayers()
{
    gameMusic->SetEnabled(m_musicOn);
    m_musicOn ? PlayMusic() : StopMusic();
}

void AudioManager::UpdateSoundSources()
{
    if (ambientPlayers)
        m_soundOn ? ambientPlayers->PlayAmbient() : ambientPlayers->StopAmbient();
}

void AudioManager::PlayMusic()
{
    engine::Log("AudioManager play music");
    if (!gameMusic->IsPlaying())
        gameMusic->Play();
}

void AudioManager::PlayDebugMusic(Clip clip)
{
    gameMusic->SetClip(std::move(clip));
    gameMusic->Play();
    if (gameMusic->IsMuted())
        gameMusic->Pause();
}

void AudioManager::FadeOutMusic(float muteSpeed, float muteDelay)
{
    // Remembered for FadeInMusic, which takes no target of its own.
    lastMusicVol = gameMusic->Volume();
    StartFade(0, muteSpeed, muteDelay);
}

void AudioManager::FadeInMusic(float unmuteSpeed, float unmuteDelay)
{
    StartFade(lastMusicVol, unmuteSpeed, unmuteDelay);
}

void AudioManager::StartFade(float target, float speed, float delay)
{
    if (gameMusic->IsMuted())
        return;
    // Two fades would pull against each other.
    fade.Stop();
    fade = StartRoutine(FadeRoutine(target, speed, delay));
}

engine::Routine AudioManager::FadeRoutine(float target, float speed, float delay)
{
    co_await engine::Seconds(delay);
    // The volume moves by frame time over speed: at 4.5, a frame of 0.09 s adds 0.02, so 0 to 1
    // takes 4.5 s and 0 to 0.5 takes 2.25 s. A speed of 0 or less skips the loop and jumps to the
    // target.
    while (speed > 0 && (target == 0 ? gameMusic->Volume() > 0 : gameMusic->Volume() < target)) {
        const float step = engine::Time::Delta() / speed;
        gameMusic->SetVolume(gameMusic->Volume() + (target == 0 ? -step : step));
        co_await engine::NextFrame();
    }
    // The last step can overshoot, so the exact target is set.
    gameMusic->SetVolume(target);
}

void AudioManager::PlayDefaultUISound(AudioClipType clipType)
{
    if (const char* name = ClipNameOf(clipType))
        PlayUISound(name);
}

void AudioManager::PlayUISound(const std::string& clipName)
{
    // A failed load leaves this null, so the next call tries again.
    if (!uiAudioContainer)
        uiAudioContainer = AssetBundlesLoader::GetAudioContainer("AudioContainer");
    if (!uiAudioContainer || clipName.empty())
        return;
    const AudioData sound = uiAudioContainer->GetAudioData(clipName);
    PlayUISound(sound.clip, sound.volumeScale);
}

void AudioManager::PlaySceneSound(const std::string& audioContainerName, const std::string& clipName)
{
    if (audioContainerName.empty() || clipName.empty())
        return;
    // Only a container that loaded is put in the map, so a missing one is asked for again next
    // time, when its bundle may be there.
    if (!audioContainers.contains(audioContainerName)) {
        const auto loaded = AssetBundlesLoader::GetAudioContainer(audioContainerName);
        if (!loaded)
            return;
        audioContainers[audioContainerName] = loaded;
    }
    const AudioData sound = audioContainers[audioContainerName]->GetAudioData(clipName);
    PlaySceneSound(sound.clip, sound.volumeScale);
}

void AudioManager::PlayCachedSound(const std::string& clipName, float volumeScale)
{
    // The loop does not stop at a match: each clip of that name plays, whatever its case.
    for (const Clip& clip : listCacheAudioClip) {
        if (clip && engine::EqualsIgnoreCase(clip->Name(), clipName))
            PlayUISound(clip, volumeScale);
    }
}

void AudioManager::ClipSimplePlayPiecesAdd()
{
    PlayUISound(KelpConstants::UI_AUDIO_CLIP_PIECESADD);
}

void AudioManager::ClipSimplePlayCoinAdd()
{
    PlayUISound(KelpConstants::UI_AUDIO_CLIP_COINHIT);
}

void AudioManager::SetADVolume(float value)
{
    // A source recorded at 0.8 plays at 0.4 for a value of 0.5; 1 brings back 0.8, and 1.7 is
    // clamped to 1.
    adVolume = engine::Clamp01(value);
    gameMusic->SetVolume(originGameVolume * adVolume);
    uiAudioSource->SetVolume(originUIVolume * adVolume);
    sceneAudioSource->SetVolume(originSceneVolume * adVolume);
}
