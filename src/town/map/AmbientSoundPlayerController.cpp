/*
 * Switches the town's ambient sound component on and off as scenes change. Once subscribed to the
 * scene loader, it enables itself when the map becomes the current scene and sound is on; for
 * another scene it stops both sources, resets its state and disables itself. OnCreate and OnStart
 * both try to subscribe, and one flag keeps that to a single subscription.
 */
#include "town/map/AmbientSoundPlayerController.h"

#include "audio/AudioContainer.h"
#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/SceneLoader.h"
#include "ui/windows/UIConstants.h"

ENGINE_TYPE(AmbientSoundPlayerController, engine::Component);

void AmbientSoundPlayerController::AmbientSoundPlayer::Describe(TypeBuilder<AmbientSoundPlayer>& type)
{
    ENGINE_FIELDS(type, source);
}

void AmbientSoundPlayerController::Describe(TypeBuilder<AmbientSoundPlayerController>& type)
{
    ENGINE_FIELDS(type, player1, player2, ambientSounds, transitionDuration);
    ENGINE_METHODS(type, PlayAmbient, StopAmbient);
}

void AmbientSoundPlayerController::OnCreate()
{
    InitPlayers();
    Subscribe();
}

void AmbientSoundPlayerController::OnStart()
{
    // The audio manager may be made before the scene loader.
    Subscribe();
}

void AmbientSoundPlayerController::OnDestroy()
{
    // The loader may be gone before this component, so it is looked up again and not assumed.
    if (subscribed && SceneLoader::HasInstance())
        SceneLoader::Instance()->OnSceneChanged.Remove(this, &AmbientSoundPlayerController::OnSceneChanged);
}

void AmbientSoundPlayerController::Subscribe()
{
    // Without a loader the flag stays false, which lets a later call try again.
    if (subscribed || !SceneLoader::HasInstance())
        return;
    SceneLoader::Instance()->OnSceneChanged.Add(this, &AmbientSoundPlayerController::OnSceneChanged);
    subscribed = true;
}

void AmbientSoundPlayerController::InitPlayers()
{
    // These point at the component's own members, so SwapPlayers exchanges roles without touching
    // the sources.
    _primaryPlayer = &player1;
    _waitingPlayer = &player2;
}

void AmbientSoundPlayerController::OnSceneChanged(const std::string&, const std::string& current)
{
    _activeSceneName = current;
    current == UIConstants::WINDOW_SCENE_MAP ? PlayAmbient() : StopAmbient();
}

void AmbientSoundPlayerController::PlayAmbient()
{
    // With sound off nothing changes here, not even the enabled state.
    if (AudioManager::HasInstance() && AudioManager::Instance()->IsSoundOn())
        SetEnabled(true);
}

void AmbientSoundPlayerController::StopAmbient()
{
    for (const AmbientSoundPlayer* player : {&player1, &player2}) {
        if (player->source)
            player->source->Stop();
    }
    _currentAmbientType = AmbientType::None;
    // Zero puts the next swap in the past, so the wait of an earlier visit does not carry over to
    // the next one.
    _nextSwapTime = 0;
    SetEnabled(false);
}

bool AmbientSoundPlayerController::ShouldSwitchClip() const
{
    return _activeSceneName == UIConstants::WINDOW_SCENE_MAP && engine::Time::Now() >= _nextSwapTime;
}

AmbientSoundPlayerController::AmbientType AmbientSoundPlayerController::GetNewAmbientType() const
{
    return _activeSceneName == UIConstants::WINDOW_SCENE_MAP ? AmbientType::AmbientSound : AmbientType::None;
}
