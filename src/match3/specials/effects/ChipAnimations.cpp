#include "match3/specials/effects/ChipAnimations.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/AnimationExtension.h"

namespace Match3Engine {

ENGINE_TYPE(ChipAnimations, engine::Resource);

void ChipAnimations::AnimationInfo::Describe(TypeBuilder<AnimationInfo>& type)
{
    ENGINE_FIELDS(type, hash, animation);
}

void ChipAnimations::Describe(TypeBuilder<ChipAnimations>& type)
{
    ENGINE_FIELDS(type, AppearAnimation, DestroyAnimation, IdleAnimation, FallAnimation, FadeInAnimation,
                  FadeOutAnimation, BumpDownAnimation, LandingAnimation, HintAnimation, ShakeAnimation, LockedAnimation,
                  DefeatAnimation, Animations);
}

std::string ChipAnimations::NameOf(const Clip& clip)
{
    return clip ? clip->Name() : std::string();
}

bool ChipAnimations::Play(Player anim, const Clip& clip, bool queued)
{
    if (!anim || !clip)
        return false;
    AnimationExtension::PlayAnimation(anim, clip->Name(), queued);
    return true;
}

bool ChipAnimations::IsPlaying(Player anim, const Clip& clip)
{
    return anim && clip && anim->IsPlaying(clip->Name());
}

bool ChipAnimations::PlayAnimation(Player anim, const std::string& hash, bool queued) const
{
    const auto found = std::ranges::find_if(
        Animations, [&](const AnimationInfo& info) { return info.animation && info.hash == hash; });
    return !hash.empty() && found != Animations.end() && Play(anim, found->animation, queued);
}

} // namespace Match3Engine
