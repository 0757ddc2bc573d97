#pragma once

#include "core/Basics.h"

namespace engine {
class ClipPlayer;
}

namespace Match3Engine {

/// A score that pops up over the board.
class ScoreBubble : public Component {
public:
    static void Describe(TypeBuilder<ScoreBubble>& type);

    void FlyTo();
    /// Plays its clip and goes a second later.
    void AutoDestroy();
    void Destroy() { engine::Destroy(Owner()); }

    Ref<engine::ClipPlayer> animController;
};

/// One score bubble for each chip colour.
class ScoreBubbleContainer : public Component {
public:
    static void Describe(TypeBuilder<ScoreBubbleContainer>& type);

    Ref<ScoreBubble> red, green, blue, yellow, purple, cyan;
};

} // namespace Match3Engine
