/*
 * Adds parts to the timeline behind a sequence handle. Append, Join and the callback methods all
 * end in Insert, which hands the part over. Each change asks Open first, so a sequence that has
 * begun, died or become a part itself stays as it is.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceState.h"

namespace engine {
namespace {

// A tween of no length, so that its completion runs the callback at that point.
Tween CallbackPart(Tween::Callback callback)
{
    return Tween(std::make_shared<TweenState>(0.f)).OnComplete(std::move(callback));
}

} // namespace

Sequence Sequence::Append(const Tween& part) const
{
    // The join time moves to the present end first, so this part and those joined after it start
    // together there.
    if (SequenceState* timeline = Open())
        timeline->joinTime = timeline->Length();
    return Join(part);
}

Sequence Sequence::Join(const Tween& part) const
{
    const SequenceState* timeline = Open();
    return timeline ? Insert(timeline->joinTime, part) : *this;
}

Sequence Sequence::Insert(float time, const Tween& part) const
{
    SequenceState* timeline = Open();
    // A part belongs to one timeline only, and a sequence cannot contain itself.
    if (timeline && part.state && part.state != state && !part.state->nested) {
        part.state->parent = state;
        timeline->Insert(time, part.state);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    return Append(Tween(std::make_shared<TweenState>(seconds)));
}

Sequence Sequence::PrependInterval(float seconds) const
{
    if (SequenceState* timeline = Open())
        timeline->PrependInterval(std::max(seconds, 0.f));
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const
{
    return Append(CallbackPart(std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, Callback callback) const
{
    return Insert(time, CallbackPart(std::move(callback)));
}

SequenceState* Sequence::Open() const
{
    auto* timeline = dynamic_cast<SequenceState*>(state.get());
    return timeline && timeline->TakesParts() ? timeline : nullptr;
}

} // namespace engine
