#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

struct AudioClipFields {
    std::string containerName;
    std::string clipName;
};

/// Plays a sound of the scene's audio containers.
class ActionAudioClip : public ActionBase, public AudioClipFields {
public:
    void Start() override;
};

/// "audioclip": a stored `ActionAudioClip`. It does not pass `DoNotWaitForFinish` on.
class AudioClipNode : public StoredAction<ActionAudioClip, AudioClipFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<AudioClipNode>& type);

    std::string Type() const override { return "audioclip"; }
};
