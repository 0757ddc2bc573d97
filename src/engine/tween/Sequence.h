#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class SequenceState;

/// A tween that plays others on one timeline; make one with `Tweens::NewSequence`.
///
/// Set a part's delay and loops before adding it: both count towards `Duration`, which is known at once. A part whose
/// target is destroyed is skipped and the rest goes on. A sequence that has begun takes no more parts; a tween offered
/// to it then just plays by itself.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Plays `part` after everything added so far.
    Sequence Append(const Tween& part) const;
    /// Plays `part` together with what was appended last.
    Sequence Join(const Tween& part) const;
    /// Plays `part` from `time` seconds into the sequence.
    Sequence Insert(float time, const Tween& part) const;

    Sequence AppendInterval(float seconds) const;
    /// Puts a pause before everything; unlike a delay it is repeated with every loop.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;

private:
    /// The timeline while it still takes parts.
    SequenceState* Open() const;
};

} // namespace engine
