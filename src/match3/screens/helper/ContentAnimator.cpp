/*
 * Maps role names to clips and plays them through one ClipPlayer. OnCreate finds or adds that
 * player and registers the clips, so it has to run before anything is played. Update keeps the
 * player's clock in step with the pause setting.
 */
#include "match3/screens/helper/ContentAnimator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

using namespace engine;

ENGINE_TYPE(ContentAnimator, Component);

void ContentAnimator::Clip::Describe(TypeBuilder<Clip>& type)
{
    ENGINE_FIELDS(type, name, clip);
}

void ContentAnimator::Describe(TypeBuilder<ContentAnimator>& type)
{
    ENGINE_FIELDS(type, clips, ignoreTimeScale);
}

void ContentAnimator::OnCreate()
{
    anim = Owner()->GetOrAddComponent<ClipPlayer>();
    PutAnimations();
}

void ContentAnimator::PutAnimations()
{
    // Starting from an empty map lets this run again after the list changes. An entry without a
    // clip is left out, so its name then counts as unknown.
    byName.clear();
    for (const auto& [name, clip] : clips) {
        if (clip) {
            byName[name] = clip;
            anim->AddClip(clip);
        }
    }
}

void ContentAnimator::Update()
{
    // Real time is used just while the scale is exactly 0; at 0.5 the clips still slow down with
    // the game.
    anim->unscaled = ignoreTimeScale && Time::Scale() == 0;
}

void ContentAnimator::Play(const std::string& clip_name)
{
    if (!byName.contains(clip_name))
        return;
    current_clip = clip_name;
    anim->Play(byName.at(clip_name)->Name());
}

Wait ContentAnimator::PlayAndWait(const std::string& clip_name)
{
    Play(clip_name);
    // The condition outlives this call, so it holds its own copy of the name. An unknown role
    // gives an empty one, which ends the wait at once.
    const std::string clip = byName.contains(clip_name) ? byName.at(clip_name)->Name() : "";
    return While([player = anim, clip] { return player && !clip.empty() && player->IsPlaying(clip); });
}

void ContentAnimator::Stop()
{
    anim->Stop();
}

void ContentAnimator::CompleteAndPlay(const std::string& clip_name)
{
    Complete();
    Play(clip_name);
}

bool ContentAnimator::IsPlaying() const
{
    return anim->IsPlaying();
}

std::vector<std::string> ContentAnimator::GetClipNames() const
{
    std::vector<std::string> names;
    std::ranges::transform(clips, std::back_inserter(names), &Clip::name);
    return names;
}
