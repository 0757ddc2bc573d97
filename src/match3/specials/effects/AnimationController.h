#pragma once

#include "core/Basics.h"

namespace engine {
class Clip;
class ClipPlayer;
} // namespace engine

namespace Match3Engine {

/// Plays clips on the player of its own object.
class AnimationController : public Component {
public:
    /// False for no clip.
    virtual bool Play(const Asset<engine::Clip>& clip, bool queued = false);

    void OnCreate() override;

    Ref<engine::ClipPlayer> animation;
};

} // namespace Match3Engine
