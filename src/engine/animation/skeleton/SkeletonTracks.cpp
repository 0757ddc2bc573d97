/*
 * Keeps time for the animations on each track and blends their poses on request. Play and Queue
 * fill a track's layers and queue; Advance moves the clocks, starts waiting entries and reports
 * events and ends of passes; Apply reads the result without changing it. Only the last layer of a
 * track runs, while those beneath stand still at the moment they were replaced. After Clear, the
 * old tracks live on in `held` and only supply a pose and a skin.
 */
#include "engine/animation/skeleton/SkeletonTracks.h"

namespace engine {

namespace {

/// Frame times are rounded, so a moment this close counts as reached; otherwise an animation would end a frame late.
constexpr double TimeTolerance = 1e-5;

} // namespace

void SkeletonTracks::Play(int track, const SkeletonAnimation& animation, bool loop)
{
    Track& opened = Open(track);
    opened.queue.clear();
    // An animation that never got a frame has nothing to fade from.
    if (!opened.layers.empty() && opened.layers.back().time == 0)
        opened.layers.pop_back();
    // The layers beneath stay until the new one has faded in.
    opened.layers.push_back({&animation, loop});
}

void SkeletonTracks::Queue(int track, const SkeletonAnimation& animation, bool loop, float delay)
{
    Track& opened = Open(track);
    // Starts at once only on an empty track without a delay; otherwise Advance starts it when its
    // turn comes.
    if (opened.layers.empty() && opened.queue.empty() && delay <= 0)
        opened.layers.push_back({&animation, loop});
    else
        opened.queue.push_back({&animation, loop, delay});
}

void SkeletonTracks::Clear()
{
    // A second Clear must not replace the held pose with nothing.
    if (!tracks.empty())
        held = std::exchange(tracks, {});
}

const SkeletonAnimation* SkeletonTracks::Current(int track) const
{
    const Entry* entry = CurrentEntry(track);
    return entry ? entry->animation : nullptr;
}

bool SkeletonTracks::IsPlaying(int track) const
{
    if (track < 0 || track >= std::ssize(tracks))
        return false;
    const Entry* entry = CurrentEntry(track);
    // A track also counts as playing while an entry waits out its delay.
    return !tracks[track].queue.empty() || (entry && (entry->loop || !entry->IsFinished()));
}

std::string_view SkeletonTracks::Skin() const
{
    for (const Track& track : tracks.empty() ? held : tracks)
        if (!track.layers.empty() && !track.layers.back().animation->skin.empty())
            return track.layers.back().animation->skin;
    return {};
}

void SkeletonTracks::Advance(float seconds, std::vector<Notice>& notices)
{
    for (Track& track : tracks)
        track.Advance(seconds, notices);
}

void SkeletonTracks::Apply(std::vector<BonePose>& pose) const
{
    for (const Track& track : tracks.empty() ? held : tracks) {
        // Each layer is posed on what the lower tracks gave, not on the layer beneath it. What a
        // new animation does not key thus fades back to the lower tracks' pose.
        const std::vector<BonePose> below = pose;
        for (const Entry& layer : track.layers) {
            std::vector<BonePose> target = below;
            layer.animation->Apply(layer.PoseTime(), target);
            // The first layer has nothing to fade from and counts fully. With a mix of 0.2, a
            // later one has a weight of 0.25 after 0.05 seconds. A mix of 0 fails the test, so it
            // is never a divisor.
            const bool fadesIn = &layer != &track.layers.front() && layer.time < layer.animation->mix;
            const float weight = fadesIn ? static_cast<float>(layer.time) / layer.animation->mix : 1;
            for (size_t bone = 0; bone < pose.size(); ++bone)
                pose[bone].MoveTowards(target[bone], weight);
        }
    }
}

SkeletonTracks::Track& SkeletonTracks::Open(int track)
{
    // Any new animation ends the held pose.
    held.clear();
    if (track >= std::ssize(tracks))
        tracks.resize(track + 1);
    return tracks.at(track);
}

const SkeletonTracks::Entry* SkeletonTracks::CurrentEntry(int track) const
{
    const bool exists = track >= 0 && track < std::ssize(tracks) && !tracks[track].layers.empty();
    return exists ? &tracks[track].layers.back() : nullptr;
}

float SkeletonTracks::Entry::PoseTime() const
{
    // With a length of 2, a time of 5 and 2 passes done, the pose is that at 1 second. A finished
    // animation stays on its last moment.
    return IsFinished() ? animation->length : static_cast<float>(time - double(passes) * animation->length);
}

void SkeletonTracks::Entry::Advance(double seconds, std::vector<Notice>& notices)
{
    time += seconds;
    // One long step may cover several passes: 2.5 seconds of a loop of length 1 report two ends,
    // each after the events of its pass. An animation of length 0 finishes after one pass even
    // when it loops, which ends this loop.
    while (!IsFinished()) {
        const double inPass = time - double(passes) * animation->length + TimeTolerance;
        for (; nextEvent < animation->events.size() && animation->events[nextEvent].time <= inPass; ++nextEvent)
            notices.push_back({animation, &animation->events[nextEvent].name});
        if (inPass < animation->length)
            return;
        notices.push_back({animation});
        nextEvent = 0;
        ++passes;
    }
}

double SkeletonTracks::Track::SecondsToNext() const
{
    // The time of a waiting entry runs only on an empty track, where nothing else measures its delay.
    const Entry& next = queue.front();
    if (layers.empty())
        return next.delay - next.time;
    const Entry& current = layers.back();
    // A positive delay counts from the start of the current animation. Without one, the entry
    // waits for the end of the current pass, so a loop is not cut off halfway.
    if (next.delay > 0)
        return next.delay - current.time;
    return current.IsFinished() ? 0 : current.animation->length - current.PoseTime();
}

void SkeletonTracks::Track::Advance(double seconds, std::vector<Notice>& notices)
{
    // Splits the step at each change: if 0.2 of 0.5 seconds remain to the next entry, the old
    // animation gets 0.2 and the new one 0.3. Several short entries can start in one step.
    while (!queue.empty() && SecondsToNext() <= seconds + TimeTolerance) {
        // The delay may have run out before the entry was queued, and time must not go backwards.
        const double untilNext = std::max(SecondsToNext(), 0.0);
        if (!layers.empty())
            layers.back().Advance(untilNext, notices);
        seconds = std::max(seconds - untilNext, 0.0);
        layers.push_back({queue.front().animation, queue.front().loop});
        queue.pop_front();
    }
    if (layers.empty()) {
        if (!queue.empty())
            queue.front().time += seconds;
        return;
    }
    layers.back().Advance(seconds, notices);
    // Once faded in, the last layer covers the others fully, so they go.
    if (layers.size() > 1 && layers.back().time >= layers.back().animation->mix)
        layers.erase(layers.begin(), layers.end() - 1);
}

} // namespace engine
