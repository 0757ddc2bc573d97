/*
 * Plays one clip on one object tree: Start binds the tracks and takes over from the previous clip,
 * Advance moves the clock, and Show writes the pose for the present time. Events are only gathered
 * while the clock moves, and the caller hands them to Send afterwards. Show reads the time and the
 * remaining fade, so both are set before it is called.
 */
#include "engine/animation/ClipPlayback.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Lets a clip of a whole number of frames end on that frame despite rounding.
constexpr float TimeTolerance = 1e-4f;

} // namespace

float ClipPlayback::NormalizedTime() const
{
    // Two full laps and 0.5 s into a clip of 2 s give 2.25. A clip without length counts as played
    // once.
    return clip->length > 0 ? static_cast<float>(laps) + time / clip->length : 1;
}

// The order matters. The fade starts from the pose on screen, so that is read before the previous
// clip settles. The rest values are read after it has settled, so they hold no half-way pose, and
// only at the first start, so relative tracks do not drift with each replay.
void ClipPlayback::Start(ClipPlayback* previous, float fadeSeconds)
{
    const bool first = !std::exchange(bound, true);
    if (first)
        Bind();
    if (fadeSeconds > 0)
        for (BoundTrack& track : tracks)
            track.fadeFrom = track.binding.Get();
    if (previous)
        previous->Settle();
    if (first)
        for (BoundTrack& track : tracks)
            track.rest = track.binding.Get();

    // Forgetting the shown steps makes Show assign them again, even where the clip last ended on
    // the same step.
    for (BoundTrack& track : tracks)
        track.shownStep = nullptr;
    running = true;
    time = 0;
    laps = 0;
    nextEvent = 0;
    fadeLength = fadeLeft = fadeSeconds;
    Show();
}

ClipPlayback::Progress ClipPlayback::Advance(float seconds)
{
    Progress progress;
    const float step = seconds * speed;
    if (!running || step <= 0)
        return progress;

    time += step;
    // The fade runs on the player's time, without this clip's own speed.
    fadeLeft -= seconds;
    // One long step can cover several laps. With a length of 1, a time of 0.9 and a step of 1.3,
    // the clock reaches 2.2, wraps twice and stops at 0.2, with the events of both finished laps
    // gathered.
    while (running && time >= clip->length - TimeTolerance) {
        progress.reachedEnd = true;
        // Subtracting a length of almost nothing would hardly lower the time, and the loop might
        // not end.
        if (clip->loop && clip->length <= TimeTolerance) {
            time = 0;
            break;
        }
        CollectEvents(clip->length, progress);
        if (clip->loop) {
            time -= clip->length;
            nextEvent = 0;
            ++laps;
        } else {
            time = clip->length;
            // Dropping the rest of the fade lets the clip end exactly on its last pose.
            fadeLeft = 0;
            running = false;
        }
    }
    CollectEvents(time, progress);
    Show();
    return progress;
}

void ClipPlayback::Send(const Progress& progress) const
{
    // The root is tested before every event, because the method called by an earlier one may have
    // destroyed the object.
    for (const Clip::Call* event : progress.events)
        if (root && !root->SendMessage(event->method, event->argument))
            LogWarning("{}: nothing takes the event {} of clip {}", root->Name(), event->method, clip->Name());
}

void ClipPlayback::Seek(float seconds)
{
    time = clip->loop && clip->length > 0 ? Repeat(seconds, clip->length) : std::clamp(seconds, 0.f, clip->length);
    // Events before the new time are passed over; one exactly at that time is still to come.
    nextEvent = std::ranges::lower_bound(clip->events, time, {}, &Clip::Call::time) - clip->events.begin();
    Show();
}

void ClipPlayback::Settle()
{
    if (!std::exchange(running, false))
        return;
    time = clip->loop ? 0 : clip->length;
    fadeLeft = 0;
    Show();
}

void ClipPlayback::Bind()
{
    if (!root)
        return;
    // A property that is not found in the tree is left out. The stored track pointers stay good
    // because the clip is held here too.
    for (const Clip::Track& track : clip->tracks)
        if (const auto binding = track.property.Bind(*root))
            tracks.push_back({&track, *binding});
}

void ClipPlayback::Show()
{
    for (BoundTrack& track : tracks) {
        if (track.track->steps.empty())
            ShowCurves(track);
        else
            ShowStep(track);
    }
}

void ClipPlayback::ShowCurves(const BoundTrack& track) const
{
    AnimatedValue value = track.track->ValueAt(time);
    // The rest value is added before blending, since the pose faded from is absolute.
    if (track.track->property.relative)
        value.numbers += track.rest;
    if (fadeLeft > 0)
        value.numbers = Mix(value.numbers, track.fadeFrom, fadeLeft / fadeLength);
    // A value with fewer channels than the property leaves the remaining channels as they are. A
    // single number is not partial: it sets every channel.
    const bool partial = value.count > 1 && value.count < track.binding.Channels();
    track.binding.Set(partial ? value.Over(track.binding.Get()) : value.numbers);
}

void ClipPlayback::ShowStep(BoundTrack& track) const
{
    // Finds the last step whose time has come; before that, the first one shows. Assigning only on
    // a change spares the property a repeated write in each frame.
    const Clip::Track::Step* step = track.track->steps.data();
    while (step != &track.track->steps.back() && step[1].time <= time + TimeTolerance)
        ++step;
    if (std::exchange(track.shownStep, step) == step)
        return;
    AssetReadContext context("clip " + clip->Name());
    track.binding.Assign(step->value, context);
}

void ClipPlayback::CollectEvents(float upTo, Progress& progress)
{
    while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= upTo + TimeTolerance)
        progress.events.push_back(&clip->events[nextEvent++]);
}

} // namespace engine
