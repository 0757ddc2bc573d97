#pragma once

#include "core/Basics.h"

namespace engine {
class ClipPlayer;
}

/// One star of a won level.
class starFX : public Component {
public:
    static void Describe(TypeBuilder<starFX>& type);

    void PlayAnimation();

private:
    Ref<engine::ClipPlayer> starAnimController;
};
