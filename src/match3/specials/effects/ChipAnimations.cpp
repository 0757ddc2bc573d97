/*
 * Turns clips into names and plays them on a given player. Fixed roles read the name from their
 * clip at each call, while further clips go through a table that OnAfterRead must have built
 * first.
 */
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

void ChipAnimations::OnAfterRead()
{
    _table.clear();
    // try_emplace keeps the first clip of a repeated key and only warns about the second. Rows
    // without a key or a clip are skipped silently.
    for (const AnimationInfo& info : Animations)
        if (!info.hash.empty() && info.animation && !_table.try_emplace(info.hash, info.animation->Name()).second)
            engine::LogWarning("ChipAnimations: the key \"{}\" names a second clip", info.hash);
}

// True means that the request was passed on, not that the clip has started, as it may be queued.
bool ChipAnimations::Play(Player anim, const std::string& name, bool queued)
{
    if (!anim || name.empty())
        return false;
    AnimationExtension::PlayAnimation(anim, name, queued);
    return true;
}

bool ChipAnimations::IsPlaying(Player anim, const std::string& name)
{
    return anim && !name.empty() && anim->IsPlaying(name);
}

bool ChipAnimations::PlayAnimation(Player anim, const std::string& hash, bool queued) const
{
    const auto found = _table.find(hash);
    // An unknown key ends here, before the player is looked at.
    return found != _table.end() && Play(anim, found->second, queued);
}

} // namespace Match3Engine
