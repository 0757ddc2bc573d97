/*
 * Decides whether a reaction to a change of look applies, and carries it out as a sound, a
 * particle effect or restarted tweens. ShouldPlay tests the change against the target fields of
 * the base class, and the subclasses supply PlayAnimation. PlayAnimation does not test those
 * conditions itself, so a caller has to ask ShouldPlay first.
 */
#include "town/buildings/skins/BuildingTransitionAnimation.h"

#include "audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"

ENGINE_TYPE(BuildingTransitionAnimation, Component);
ENGINE_TYPE(BuildingAudioTransition, BuildingTransitionAnimation);
ENGINE_TYPE(BuildingParticlesTransition, BuildingTransitionAnimation);
ENGINE_TYPE(BuildingTransitionPlayable, BuildingTransitionAnimation);
ENGINE_TYPE(BuildingTweenTransition, BuildingTransitionAnimation);

void BuildingTransitionAnimation::Describe(TypeBuilder<BuildingTransitionAnimation>& type)
{
    ENGINE_FIELDS(type, targetType, targetState, targetSkinName);
}

bool BuildingTransitionAnimation::ShouldPlay(BuildingTransitionType type, Building::State newState,
                                             const std::string& newSkinName) const
{
    // An empty targetSkinName drops only the look test; type and state must still match. With the
    // name "A", a change to "B" is refused even when the other two fit.
    return type == targetType && newState == targetState && (targetSkinName.empty() || targetSkinName == newSkinName);
}

void BuildingAudioTransition::Describe(TypeBuilder<BuildingAudioTransition>& type)
{
    ENGINE_FIELDS(type, clipType, customClipContainerName, customClipName);
}

void BuildingAudioTransition::PlayAnimation()
{
    const auto audio = AudioManager::Instance();
    if (!audio)
        return;
    // The container and clip names count only for Custom, which is the default type.
    if (clipType != AudioClipType::Custom)
        audio->PlayDefaultUISound(clipType);
    else
        audio->PlaySceneSound(customClipContainerName, customClipName);
}

void BuildingParticlesTransition::Describe(TypeBuilder<BuildingParticlesTransition>& type)
{
    ENGINE_FIELDS(type, targetParticleSystem);
}

void BuildingParticlesTransition::PlayAnimation()
{
    // Switched on before Play, since particles on an inactive object would not run. Nothing here
    // switches the object off afterwards.
    Owner()->SetActive(true);
    if (targetParticleSystem)
        targetParticleSystem->Play();
}

void BuildingTransitionPlayable::Describe(TypeBuilder<BuildingTransitionPlayable>& type)
{
    ENGINE_FIELDS(type, clip, animator);
}

void BuildingTweenTransition::Describe(TypeBuilder<BuildingTweenTransition>& type)
{
    ENGINE_FIELDS(type, startId);
}

void BuildingTweenTransition::PlayAnimation()
{
    engine::TweenPlayer::RestartAll(Owner(), startId);
}
