#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// Lets a clip's event blend its player over to another clip.
class ChipAnimationEvent : public Component {
public:
    static void Describe(TypeBuilder<ChipAnimationEvent>& type);

    void PlayAnimation(const std::string& name);
};

} // namespace Match3Engine
