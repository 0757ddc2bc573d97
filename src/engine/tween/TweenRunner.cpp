/*
 * Holds the shared list of tweens and moves them on in the frame's tween phase, handing them
 * scaled or unscaled frame time. Tweens leave the list after that pass, once they have died or a
 * sequence has taken them over, and the shutdown hook empties it.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

void Retire(TweenState& tween)
{
    tween.Kill();
    tween.DropCallbacks();
}

void AdvanceAll()
{
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // Tweens that callbacks add in this pass begin with the next one.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // This refers to the state, not to its slot in the list, so it stays valid when a callback
        // adds a tween and the vector reallocates.
        TweenState& tween = *tweens[i];
        if (tween.nested)
            continue;
        if (!Guarded([&] { tween.Advance(tween.unscaled ? unscaled : scaled); }))
            tween.Kill();
    }
    std::erase_if(tweens, [](const auto& tween) {
        if (tween->nested)
            return true;
        if (tween->IsAlive())
            return false;
        Retire(*tween);
        return true;
    });
}

void DropAll()
{
    for (const auto& tween : std::exchange(tweens, {}))
        Retire(*tween);
}

const FrameHook frameHook(Phase::Tweens, AdvanceAll);
const FrameHook shutdownHook(Phase::Shutdown, DropAll);

} // namespace

void TweenRunner::Add(std::shared_ptr<TweenState> tween)
{
    tweens.push_back(std::move(tween));
}
const std::vector<std::shared_ptr<TweenState>>& TweenRunner::All()
{
    return tweens;
}

} // namespace engine
