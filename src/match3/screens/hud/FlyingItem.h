#pragma once

#include "core/Basics.h"

namespace engine {
class ClipPlayer;
}

/// The clips and effects of a collected item's copy on its way to the goal panel.
class FlyingItem : public Component {
public:
    static void Describe(TypeBuilder<FlyingItem>& type);

protected:
    /// Either may be missing. Returns the clip's length.
    float Play(const std::string& clip, Ref<SceneObject> effect = {});

    std::string popupClip, hitClip;
    Ref<SceneObject> popupPS, hitPS;
    Ref<engine::ClipPlayer> animationController;
};
