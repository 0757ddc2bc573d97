#pragma once

#include "engine/tween/TweenState.h"

namespace engine {

/// The timeline behind a `Sequence` handle.
class SequenceState : public TweenState {
public:
    SequenceState() : TweenState(0) { ease = Ease::Linear; }

    bool TakesParts() const { return IsAlive() && !begun && !nested; }
    float Length() const { return loopDuration; }
    void Insert(float time, std::shared_ptr<TweenState> part);
    void PrependInterval(float seconds);

    void Kill() override;
    void DropCallbacks() override;

    /// Where the part appended last begins.
    float joinTime = 0;

private:
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    void Show(float progress, bool withCallbacks) override;
    void ShowStart() override;

    /// Ordered by start, then by when they were added.
    std::vector<Part> parts;
    float shownTime = 0;
};

} // namespace engine
