/*
 * Splits the text of an animation event into a container and a clip name and plays that sound.
 */
#include "town/map/AnimationAudioEmitter.h"

#include "audio/AudioManager.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AnimationAudioEmitter, Component);

namespace {

constexpr char Separators[] = " ,\\/";

} // namespace

void AnimationAudioEmitter::Describe(TypeBuilder<AnimationAudioEmitter>& type)
{
    ENGINE_METHODS(type, AnimationSound);
}

void AnimationAudioEmitter::AnimationSound(const std::string& containerAndClip)
{
    if (!AudioManager::HasInstance())
        return;
    const size_t split = containerAndClip.find_first_of(Separators);
    if (split == std::string::npos) {
        engine::LogWarning("AnimationAudioEmitter: '{}' names no clip", containerAndClip);
        return;
    }
    // "Birds/Chirp loud" splits at 5 and ends at 11, which gives the 5 letters of "Chirp". With no
    // second separator the count is huge, and substr stops at the end of the text.
    const size_t end = containerAndClip.find_first_of(Separators, split + 1);
    AudioManager::Instance()->PlaySceneSound(containerAndClip.substr(0, split),
                                             containerAndClip.substr(split + 1, end - split - 1));
}
