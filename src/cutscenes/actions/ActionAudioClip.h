#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

/// Plays a sound of the scene's audio containers.
class ActionAudioClip : public ActionBase {
public:
    void Start() override;

    std::string containerName;
    std::string clipName;
};

/// "audioclip": a stored `ActionAudioClip`. It does not pass `DoNotWaitForFinish` on.
class AudioClipNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<AudioClipNode>& type);

    std::string Type() const override { return "audioclip"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string containerName;
    std::string clipName;
};
