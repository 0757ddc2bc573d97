/*
 * Plays parts on one timeline by seeking each to its own local time. Insert keeps them in order
 * and stretches the loop; Show turns progress into seconds and walks the parts forwards, or
 * backwards when time has gone back. The last shown time tells the direction.
 */
#include "engine/tween/SequenceState.h"

#include "engine/base/Math.h"

namespace engine {

void SequenceState::Insert(float time, std::shared_ptr<TweenState> part)
{
    part->nested = true;
    // An endless part would leave the sequence without a length, so it plays once.
    if (part->IsEndless())
        part->loops = 1;
    // A part of 2 seconds with a delay of 1, inserted at 3, starts at 4 and makes the loop last at
    // least 6.
    const float start = std::max(time, 0.f) + part->delay;
    loopDuration = std::max(loopDuration, start + part->Duration());
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, std::move(part)});
}

void SequenceState::PrependInterval(float seconds)
{
    for (Part& part : parts)
        part.start += seconds;
    joinTime += seconds;
    loopDuration += seconds;
}

void SequenceState::Kill()
{
    TweenState::Kill();
    for (const Part& part : parts)
        part.tween->Kill();
}

void SequenceState::DropCallbacks()
{
    TweenState::DropCallbacks();
    for (const Part& part : parts)
        part.tween->DropCallbacks();
}

void SequenceState::Show(float progress, bool withCallbacks)
{
    const float time = Clamp01(progress) * loopDuration;
    // The new time is stored before any callback runs, so the loop below can notice when one has
    // moved the sequence.
    if (time < std::exchange(shownTime, time)) {
        // Later parts are undone first, so that the earliest part on a value has the last word.
        for (size_t i = parts.size(); i-- > 0;)
            parts[i].tween->Seek(time - parts[i].start, false);
        return;
    }
    for (const Part& part : parts) {
        // A callback may have moved or killed the sequence.
        if (part.start > time || shownTime != time || !IsAlive())
            break;
        // At the end each part gets its exact duration, which a subtraction could miss by
        // rounding.
        part.tween->Seek(time == loopDuration ? part.tween->Duration() : time - part.start, withCallbacks);
    }
}

void SequenceState::ShowStart()
{
    shownTime = 0;
    for (size_t i = parts.size(); i-- > 0;)
        parts[i].tween->Seek(-1, false);
}

} // namespace engine
