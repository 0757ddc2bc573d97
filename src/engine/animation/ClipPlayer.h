#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/ClipSet.h"

namespace engine {

class ClipPlayback;

/// Plays named keyframe clips, one at a time, on its object and the objects below it. See docs/formats/clips.md.
///
/// A clip that is stopped or replaced leaves its last pose (a looping one its first), so nothing stays half way.
class ClipPlayer : public AnimationDriver {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    ClipPlayer();
    ~ClipPlayer() override;

    /// Plays the clip now, drops the queue and returns the clip's length. A clip that is already playing goes on. An
    /// unknown name changes nothing and returns 0.
    float Play(std::string_view name);
    /// Like `Play`, blending from the present pose over `seconds`.
    float CrossFade(std::string_view name, float seconds);
    /// Plays the clip after those playing and queued (a looping one ends its loop first) and returns its length.
    float Queue(std::string_view name);
    /// Stops and drops the queue.
    void Stop();
    /// Stops if this clip is the one playing.
    void Stop(std::string_view name);

    /// False while the player is switched off.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// The name of the clip that is playing, or an empty text.
    std::string PlayingClip() const;

    bool HasClip(std::string_view name) const;
    /// In seconds; 0 for an unknown name.
    float Length(std::string_view name) const;
    const ClipSet& Clips() const override { return clips; }
    /// Makes a clip playable under its own name, unless that name is taken.
    void AddClip(Asset<Clip> clip);

    /// A clip's speed stays set until it is changed; 0 freezes the clip.
    void SetSpeed(std::string_view name, float speed);
    /// The seconds into the clip; 0 unless it is playing.
    float ClipTime(std::string_view name) const;
    /// Moves the clip, if it is playing, without calling the events in between.
    void SetClipTime(std::string_view name, float seconds);

    void Advance(float seconds) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The clip that plays whenever the player is switched on.
    std::string play;

private:
    bool IsBusy() const override { return current != nullptr; }
    ClipPlayback* PlaybackOf(std::string_view name);
    void Begin(ClipPlayback& playback, float fadeSeconds);

    ClipSet clips;

    /// One for each clip that has been asked for, so that its properties are looked up once.
    std::vector<std::unique_ptr<ClipPlayback>> playbacks;
    ClipPlayback* current = nullptr;
    std::vector<ClipPlayback*> queue;
};

} // namespace engine
