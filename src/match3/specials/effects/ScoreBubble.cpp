/*
 * Plays the score clips of a bubble by name; FlyTo leaves the bubble alive, while AutoDestroy also
 * schedules its removal.
 */
#include "match3/specials/effects/ScoreBubble.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(ScoreBubble, Component);
ENGINE_TYPE(ScoreBubbleContainer, Component);

void ScoreBubble::Describe(TypeBuilder<ScoreBubble>& type)
{
    ENGINE_REQUIRED(type, animController);
    ENGINE_METHODS(type, FlyTo, AutoDestroy, Destroy);
}

void ScoreBubble::FlyTo()
{
    animController->Play("ScoreFlyTo");
}

void ScoreBubble::AutoDestroy()
{
    constexpr float ShowTime = 1;
    animController->Play("ScoreAni");
    // The delay is fixed, not taken from the clip, so a longer clip is cut off.
    engine::Destroy(Owner(), ShowTime);
}

void ScoreBubbleContainer::Describe(TypeBuilder<ScoreBubbleContainer>& type)
{
    ENGINE_REQUIRED(type, red, green, blue, yellow, purple, cyan);
}

} // namespace Match3Engine
