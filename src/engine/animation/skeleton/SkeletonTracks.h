#pragma once

#include <deque>
#include <vector>

#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace engine {

/// The clock of a skeleton: which animations run on which track, which wait, and which are still fading out.
/// Advancing it touches no bone; poses are worked out only on request.
class SkeletonTracks {
public:
    /// Something that happened during `Advance`: a named event, or (without one) the end of a pass.
    struct Notice {
        const SkeletonAnimation* animation = nullptr;
        const std::string* event = nullptr;
    };

    void Play(int track, const SkeletonAnimation& animation, bool loop);
    void Queue(int track, const SkeletonAnimation& animation, bool loop, float delay);
    /// Ends all animations; their last pose shows until `DropHeldPose` or the next animation.
    void Clear();
    void DropHeldPose() { held.clear(); }

    const SkeletonAnimation* Current(int track) const;
    bool IsPlaying(int track) const;
    /// The skin that the running (or held) animations ask for, or an empty text.
    std::string_view Skin() const;

    /// Moves time on and appends what happened, track by track in order of time.
    void Advance(float seconds, std::vector<Notice>& notices);
    /// Lays the tracks over `pose`, lowest first.
    void Apply(std::vector<BonePose>& pose) const;

private:
    struct Entry {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float delay = 0;
        /// Seconds since the start, over all passes.
        double time = 0;
        size_t nextEvent = 0;
        int passes = 0;

        bool IsFinished() const { return passes > 0 && (!loop || animation->length <= 0); }
        float PoseTime() const;
        void Advance(double seconds, std::vector<Notice>& notices);
    };
    struct Track {
        /// The last one is current; those before it show through while it fades in.
        std::vector<Entry> layers;
        std::deque<Entry> queue;

        double SecondsToNext() const;
        void Advance(double seconds, std::vector<Notice>& notices);
    };

    Track& Open(int track);
    const Entry* CurrentEntry(int track) const;

    std::vector<Track> tracks;
    std::vector<Track> held;
};

} // namespace engine
