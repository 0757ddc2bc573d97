/*
 * Starts one sound, found by container and clip name, and finishes in the same call without
 * waiting for the sound to end; with no audio manager the step is silent but still finishes.
 */
#include "cutscenes/actions/ActionAudioClip.h"

#include "audio/AudioManager.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(AudioClipNode, ActionNode);
static const NodeGroupAttribute group =
    NodeGroupAttribute::File<AudioClipNode>(NodeGroupAttribute::GroupConstants::OTHER);

void AudioClipNode::Describe(engine::TypeBuilder<AudioClipNode>& type)
{
    ENGINE_FIELDS(type, containerName, clipName);
}

void ActionAudioClip::Start()
{
    ActionBase::Start();
    if (const auto audio = AudioManager::Instance())
        audio->PlaySceneSound(containerName, clipName);
    Finish();
}
