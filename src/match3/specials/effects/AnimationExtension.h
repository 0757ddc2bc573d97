#pragma once

#include "core/Basics.h"

namespace engine {
class ClipPlayer;
}

/// Clip operations that bear a missing player or clip.

namespace Match3Engine::AnimationExtension {

/// Returns the clip's length; 0 when nothing plays.
float PlayAnimation(Ref<engine::ClipPlayer> animation, const std::string& name, bool queue = false);
/// Empty when nothing plays.
std::string GetPlayingAnimation(Ref<engine::ClipPlayer> animation);

} // namespace Match3Engine::AnimationExtension
