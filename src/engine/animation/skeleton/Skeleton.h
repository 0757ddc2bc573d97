#pragma once

#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/animation/skeleton/SkeletonTracks.h"
#include "engine/base/Event.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// Plays and draws a 2D skeleton, in the world or under a canvas. Animations run on numbered tracks, higher ones laid
/// over lower ones. They advance while the component is enabled, drawn or not. An unknown animation, skin or bone is
/// reported as an engine error and changes nothing.
class Skeleton : public Renderer {
public:
    static void Describe(TypeBuilder<Skeleton>& type);

    /// Null until it is given some; nothing plays or shows without it.
    const Asset<SkeletonData>& Data() const { return data; }
    /// Starts afresh with other data, playing the starting animation if there is one.
    void SetData(Asset<SkeletonData> newData);

    const std::string& Skin() const { return skin; }
    void SetSkin(std::string name);

    /// Replaces what the track plays and what waits on it. Returns the animation's length.
    float Play(std::string_view name, bool loop = false, int track = 0);
    /// Starts when the animation before it next completes; with a `delay`, that long after the one before it began.
    /// On an empty track it starts at once, or after the delay.
    void Queue(std::string_view name, bool loop = false, float delay = 0, int track = 0);
    /// Ends all animations, leaving the bones where they are.
    void ClearTracks();
    /// Puts back the bones that no track moves.
    void SetToSetupPose() { tracks.DropHeldPose(); }
    /// Clears the tracks and returns to the set-up pose.
    void Reset();

    /// The name of the animation on a track, or an empty text. One that has ended stays there until it is replaced.
    std::string_view Current(int track = 0) const;
    /// Whether an animation is still running or waiting on the track.
    bool IsPlaying(int track = 0) const { return tracks.IsPlaying(track); }
    bool HasAnimation(std::string_view name) const { return data && data->FindAnimation(name); }
    /// Seconds for one pass at time scale 1.
    float Length(std::string_view name) const;

    /// Where a bone is now, in the world.
    Vec3 BonePosition(std::string_view name) const { return Vec3(BoneToWorld(name)[3]); }
    Mat4 BoneToWorld(std::string_view name) const;

    void SetAlpha(float alpha) { color.a = alpha; }
    void Draw(DrawList& list) override;

    /// Raised with the animation's name when it ends, and at the end of every pass of a loop.
    Event<const std::string&> completed;
    /// Raised with the name of each event that an animation passes.
    Event<const std::string&> eventRaised;

    Color color;
    float timeScale = 1;
    /// Keeps moving while the game is paused.
    bool unscaledTime = false;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void PlayStartingAnimation();
    const SkeletonAnimation* Require(std::string_view name) const;
    std::vector<BonePose> Pose() const;

    Asset<SkeletonData> data;
    std::string skin;
    std::string startingAnimation;
    bool startingLoop = true;
    /// Code has chosen what to play, perhaps before the object was first activated.
    bool directed = false;
    SkeletonTracks tracks;
};

} // namespace engine
