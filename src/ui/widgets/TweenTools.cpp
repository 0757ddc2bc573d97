/*
 * Runs a staggered fade over a list of canvas groups. Both Play methods store their callback and
 * start the same routine, FadePieces, which starts one piece's tween after another, dutime seconds
 * apart. The isPlaying flag keeps two runs from sharing curIndex and the callbacks.
 */
#include "ui/widgets/TweenTools.h"

#include "core/InvokeHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {
constexpr float FadeInSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.3f;
} // namespace

ENGINE_TYPE(TweenTools, Component);

void TweenTools::Describe(TypeBuilder<TweenTools>& type)
{
    ENGINE_FIELDS(type, listCharArray, dutime, timedelete);
}

void TweenTools::Show()
{
    std::erase_if(listCharArray, [](Ref<CanvasGroup> piece) { return !piece; });
    for (const Ref<CanvasGroup>& piece : listCharArray)
        piece->alpha = 1;
}

void TweenTools::PlayGradientTweenForward(Action callback)
{
    // The new callback is dropped with the call, not queued; the running fade keeps its own.
    if (isPlaying)
        return;
    playForwardEndCallback = std::move(callback);
    InvokeHelper::Invoke(FadePieces(true));
}

void TweenTools::PlayGradientTweenReverse(Action callback)
{
    if (isPlaying)
        return;
    playReverseEndCallback = std::move(callback);
    InvokeHelper::Invoke(FadePieces(false));
}

Routine TweenTools::FadePieces(bool forward)
{
    // The routine works on a copy, because the public list may change while it waits between
    // pieces.
    const std::vector<Ref<CanvasGroup>> pieces = listCharArray;
    const int count = static_cast<int>(pieces.size());
    for (const Ref<CanvasGroup>& piece : pieces) {
        // A fade that is still under way would undo this one.
        Tweens::Kill(piece);
        piece->alpha = forward ? 0 : 1;
    }
    isPlaying = true;
    for (curIndex = 0; curIndex < count;) {
        Tweens::Fade(pieces[curIndex], forward ? 1 : 0, forward ? FadeInSeconds : FadeOutSeconds);
        if (++curIndex == count)
            break;
        // With ten pieces this runs after the sixth has begun to fade. With one or two the loop
        // ends first, and the callback runs below instead. The flag isPlaying is still true here,
        // so a fade requested from this callback is ignored.
        if (!forward && curIndex > count / 2 && playReverseEndCallback)
            Guarded(std::exchange(playReverseEndCallback, nullptr));
        co_await Seconds(dutime);
    }
    // Cleared before the callback, so that the callback can start the next fade. An empty list
    // gets here without waiting.
    isPlaying = false;
    // Each runs once: the reverse one may have run half way.
    if (const Action callback = std::exchange(forward ? playForwardEndCallback : playReverseEndCallback, nullptr))
        callback();
}
