/*
 * Connects skeleton data, animation tracks and drawing. Updates only move the tracks on in time
 * and report what they passed; the pose is worked out anew from the set-up pose whenever it is
 * drawn or a bone is asked for. `directed` records that code has taken charge of the tracks, which
 * keeps the starting animation from replacing that choice on creation.
 */
#include "engine/animation/skeleton/Skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Units.h"

namespace engine {

ENGINE_TYPE(Skeleton, Renderer);

void Skeleton::Describe(TypeBuilder<Skeleton>& type)
{
    ENGINE_FIELDS(type, data, skin);
    type.Field("animation", &Skeleton::startingAnimation);
    type.Field("loop", &Skeleton::startingLoop);
    ENGINE_FIELDS(type, color, timeScale, unscaledTime);
}

void Skeleton::SetData(Asset<SkeletonData> newData)
{
    // The tracks are given animations by reference, so they are cleared while the old data is
    // still held.
    Reset();
    data = std::move(newData);
    PlayStartingAnimation();
}

void Skeleton::SetSkin(std::string name)
{
    // Without data there is nothing to check against, so any name is taken as it is.
    if (data && !data->FindSkin(name))
        ReportError(fmt::format("The skeleton of '{}' has no skin '{}'", Name(), name));
    else
        skin = std::move(name);
}

float Skeleton::Play(std::string_view name, bool loop, int track)
{
    const SkeletonAnimation* animation = Require(name);
    if (!animation)
        return 0;
    // Set only once the animation is found, so a wrong name does not suppress the starting
    // animation.
    directed = true;
    tracks.Play(track, *animation, loop);
    return animation->length;
}

void Skeleton::Queue(std::string_view name, bool loop, float delay, int track)
{
    if (const SkeletonAnimation* animation = Require(name)) {
        directed = true;
        tracks.Queue(track, *animation, loop, delay);
    }
}

void Skeleton::ClearTracks()
{
    // Clearing is a choice as well: done before creation, it keeps the starting animation from
    // playing.
    directed = true;
    tracks.Clear();
}

void Skeleton::Reset()
{
    ClearTracks();
    SetToSetupPose();
}

std::string_view Skeleton::Current(int track) const
{
    const SkeletonAnimation* animation = tracks.Current(track);
    return animation ? animation->name : std::string_view();
}

float Skeleton::Length(std::string_view name) const
{
    const SkeletonAnimation* animation = Require(name);
    return animation ? animation->length : 0;
}

Mat4 Skeleton::BoneToWorld(std::string_view name) const
{
    const SkeletonData::Bone* bone = data ? data->FindBone(name) : nullptr;
    // The distance from the start of the bone list is the bone's index, which also selects its
    // matrix.
    if (bone)
        return UnitsToWorld(*Owner()) * data->BoneMatrices(Pose())[bone - data->bones.data()];
    ReportError(fmt::format("The skeleton of '{}' has no bone '{}'", Name(), name));
    return UnitsToWorld(*Owner());
}

void Skeleton::Draw(DrawList& list)
{
    // A skin set by the tracks goes before the component's own.
    const SkeletonData::Skin* shown = data ? data->FindSkin(tracks.Skin().empty() ? skin : tracks.Skin()) : nullptr;
    if (!shown)
        return;
    std::vector<BonePose> pose = Pose();
    // Multiplies alpha down the tree. Parents must come before their children in the list, so that
    // theirs is already complete: a chain of 0.5, 0.5 and 1 becomes 0.5, 0.25 and 0.25. Bone 0 has
    // no parent to take from.
    for (size_t bone = 1; bone < pose.size(); ++bone)
        pose[bone].alpha *= pose[data->bones[bone].parent].alpha;
    const std::vector<Mat4> matrices = data->BoneMatrices(pose);
    const Mat4 toWorld = UnitsToWorld(*Owner());

    for (const SkeletonData::Slot& slot : shown->slots) {
        const BonePose& posed = pose[slot.bone];
        const Sprite* sprite = shown->sprites.at(posed.picture ? *posed.picture : slot.picture).get();
        Color tint = color * slot.color * posed.tint;
        tint.a *= Clamp01(posed.alpha);
        if (!sprite || tint.a <= 0)
            continue;
        const Rect bounds = sprite->Bounds();
        // Scales the sprite to the slot's width and keeps its proportions: 200 by 80 in a slot 50
        // wide gets a fit of 0.25 and becomes 50 by 20. The offset is added afterwards and is not
        // scaled.
        const float fit = slot.width > 0 ? slot.width / bounds.width : 1;
        list.Add(Rect::FromCorners(bounds.Min() * fit + slot.offset, bounds.Max() * fit + slot.offset),
                 toWorld * matrices[slot.bone],
                 {sprite, tint, SharedMaterial().get(), slot.additive ? Blend::Additive : Blend::Normal});
    }
}

void Skeleton::OnCreate()
{
    // Sends the skin read from the fields through the check; `skin` is emptied first, so an
    // unknown name leaves it empty.
    SetSkin(std::exchange(skin, {}));
    if (!directed)
        PlayStartingAnimation();
}

void Skeleton::Update()
{
    std::vector<SkeletonTracks::Notice> notices;
    // Notices are collected first and raised after the tracks have advanced, so a handler can play
    // or clear animations without disturbing the advance. A negative time scale stands still.
    tracks.Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(timeScale, 0.f), notices);
    if (notices.empty())
        return;
    // The notices point into the data, which a handler may replace.
    const Asset<SkeletonData> keptAlive = data;
    for (const SkeletonTracks::Notice& notice : notices)
        Guarded([&] { notice.event ? eventRaised.Raise(*notice.event) : completed.Raise(notice.animation->name); });
}

void Skeleton::PlayStartingAnimation()
{
    if (data && !startingAnimation.empty())
        Play(startingAnimation, startingLoop);
}

const SkeletonAnimation* Skeleton::Require(std::string_view name) const
{
    const SkeletonAnimation* animation = data ? data->FindAnimation(name) : nullptr;
    if (!animation)
        ReportError(fmt::format("The skeleton of '{}' has no animation '{}'", Name(), name));
    return animation;
}

std::vector<BonePose> Skeleton::Pose() const
{
    // Needs data, which callers check beforehand. Starting from the set-up pose each time keeps
    // the result free of earlier frames, except for what the tracks hold themselves.
    std::vector<BonePose> pose = data->SetupPose();
    tracks.Apply(pose);
    return pose;
}

} // namespace engine
