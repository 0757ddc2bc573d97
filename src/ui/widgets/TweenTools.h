#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Fades the letters or pieces of a title in or out, one after another.
class TweenTools : public Component {
public:
    static void Describe(TypeBuilder<TweenTools>& type);

    /// Shows all pieces at once.
    void Show();
    /// Calls back when the last piece begins to show. Ignored while a fade runs, like the reverse.
    void PlayGradientTweenForward(Action callback);
    /// Calls back when more than half of the pieces have begun to fade.
    void PlayGradientTweenReverse(Action callback);

    std::vector<Ref<engine::CanvasGroup>> listCharArray;
    /// The seconds from piece to piece.
    float dutime = 0.04f;
    bool isPlaying = false;

private:
    Routine FadePieces(bool forward);

    int curIndex = 0;
    /// An author's note; not read.
    float timedelete = 2;
    Action playForwardEndCallback;
    Action playReverseEndCallback;
};
