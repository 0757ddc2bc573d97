/*
 * Plays one named clip at a time and keeps a queue of those to follow. Each clip gets a
 * ClipPlayback on first request, which the current pointer and the queue then refer to. Begin is
 * the one way a clip becomes current, and it also wakes the driver. Advance moves the current
 * clip, hands over to the queue when an end is reached, and sends events last.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/ClipPlayback.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(ClipPlayer, AnimationDriver);

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type)
{
    ENGINE_FIELDS(type, clips, play);
    ENGINE_METHODS(type, Play, Queue);
    // The lambda picks the overload without a name.
    type.Method("Stop", [](ClipPlayer& player) { player.Stop(); });
}

// Defined here, where ClipPlayback is a complete type, as the unique pointers need for deleting
// it.
ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

float ClipPlayer::Play(std::string_view name)
{
    return CrossFade(name, 0);
}

float ClipPlayer::CrossFade(std::string_view name, float seconds)
{
    ClipPlayback* playback = PlaybackOf(name);
    if (!playback)
        return 0;
    // The queue goes even when the clip is already playing, so a looping clip called again loses
    // its successors but does not restart.
    queue.clear();
    if (playback != current)
        Begin(*playback, seconds);
    return playback->GetClip().length;
}

float ClipPlayer::Queue(std::string_view name)
{
    ClipPlayback* playback = PlaybackOf(name);
    if (!playback)
        return 0;
    // A looping clip that is already last in line would only follow itself, so it is not queued
    // again.
    const bool repeatsAnyway = playback->GetClip().loop && playback == (queue.empty() ? current : queue.back());
    if (!current)
        Begin(*playback, 0);
    else if (!repeatsAnyway)
        queue.push_back(playback);
    return playback->GetClip().length;
}

void ClipPlayer::Stop()
{
    queue.clear();
    // The current pointer is cleared first, so hooks run by the settling pose already find the
    // player stopped.
    if (ClipPlayback* stopped = std::exchange(current, nullptr))
        stopped->Settle();
}

void ClipPlayer::Stop(std::string_view name)
{
    if (current && current->GetClip().Name() == name)
        Stop();
}

bool ClipPlayer::IsPlaying() const
{
    return current && IsEnabled() && Owner()->IsActive();
}
bool ClipPlayer::IsPlaying(std::string_view name) const
{
    return IsPlaying() && current->GetClip().Name() == name;
}
std::string ClipPlayer::PlayingClip() const
{
    return IsPlaying() ? current->GetClip().Name() : "";
}
bool ClipPlayer::HasClip(std::string_view name) const
{
    return clips.Find(name) != nullptr;
}
float ClipPlayer::Length(std::string_view name) const
{
    return clips.Length(name);
}

void ClipPlayer::AddClip(Asset<Clip> clip)
{
    if (clip && !HasClip(clip->Name()))
        clips.Add(std::move(clip));
}

void ClipPlayer::SetSpeed(std::string_view name, float clipSpeed)
{
    // Looking the playback up also creates it, so a speed can be set before the clip first plays.
    if (ClipPlayback* playback = PlaybackOf(name))
        playback->speed = clipSpeed;
}

float ClipPlayer::ClipTime(std::string_view name) const
{
    return IsPlaying(name) ? current->Time() : 0;
}

void ClipPlayer::SetClipTime(std::string_view name, float seconds)
{
    if (IsPlaying(name))
        current->Seek(seconds);
}

void ClipPlayer::Advance(float seconds)
{
    ClipPlayback* playback = current;
    if (!playback)
        return;
    const ClipPlayback::Progress progress = playback->Advance(seconds * speed);
    // A track that switches objects can run hooks that play something else.
    if (progress.reachedEnd && playback == current) {
        // A looping clip reaches this at the end of each lap, which is where it gives way to a
        // queued one. The successor starts at 0; time left over from this step is not carried into
        // it.
        if (!queue.empty()) {
            ClipPlayback& next = *queue.front();
            queue.erase(queue.begin());
            Begin(next, 0);
        } else if (!playback->IsRunning()) {
            // With no current clip the driver is no longer busy, and the frame pass takes it off
            // its list.
            current = nullptr;
        }
    }
    // Events may call Play or Stop on this player, so they wait until its state is settled. The
    // local pointer stays valid meanwhile, because playbacks are not removed.
    playback->Send(progress);
}

void ClipPlayer::OnEnable()
{
    // A clip begun while the player was off is kept; it needs waking again, since the frame pass
    // drops disabled drivers.
    if (current)
        Wake();
    else
        Play(play);
}

void ClipPlayer::OnDisable()
{
    Stop();
}

ClipPlayback* ClipPlayer::PlaybackOf(std::string_view name)
{
    for (const auto& playback : playbacks)
        if (playback->GetClip().Name() == name)
            return playback.get();
    Asset<Clip> clip = clips.Find(name);
    // Each playback is allocated on its own, so pointers to it survive the growth of the vector.
    // An unknown name adds nothing.
    return clip ? playbacks.emplace_back(std::make_unique<ClipPlayback>(std::move(clip), Owner())).get() : nullptr;
}

void ClipPlayer::Begin(ClipPlayback& playback, float fadeSeconds)
{
    Wake();
    // The new clip is already current while Start runs, so a hook that asks sees it as the one
    // playing.
    playback.Start(std::exchange(current, &playback), fadeSeconds);
}

} // namespace engine
