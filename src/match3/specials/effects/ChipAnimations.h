#pragma once

#include "core/Basics.h"

namespace engine {
class Clip;
class ClipPlayer;
} // namespace engine

namespace Match3Engine {

/// Names the clips of one kind of chip by their role. Each `Play...` gives false without a player or such a clip.
class ChipAnimations : public engine::Resource {
public:
    using Player = Ref<engine::ClipPlayer>;
    using Clip = Asset<engine::Clip>;

    /// A further clip, under a free key.
    struct AnimationInfo {
        static void Describe(TypeBuilder<AnimationInfo>& type);

        std::string hash;
        Clip animation;
    };

    static void Describe(TypeBuilder<ChipAnimations>& type);

    bool PlayAnimation(Player anim, const std::string& hash, bool queued = false) const;
    bool PlayAppearAnimation(Player anim, bool queued = false) const { return Play(anim, AppearAnimation, queued); }
    bool PlayDestroyAnimation(Player anim, bool queued = false) const { return Play(anim, DestroyAnimation, queued); }
    bool PlayIdleAnimation(Player anim, bool queued = false) const { return Play(anim, IdleAnimation, queued); }
    bool PlayFallAnimation(Player anim, bool queued = false) const { return Play(anim, FallAnimation, queued); }
    bool PlayFadeInAnimation(Player anim, bool queued = false) const { return Play(anim, FadeInAnimation, queued); }
    bool PlayFadeOutAnimation(Player anim, bool queued = false) const { return Play(anim, FadeOutAnimation, queued); }
    bool PlayBumpDownAnimation(Player anim, bool queued = false) const { return Play(anim, BumpDownAnimation, queued); }
    bool PlayLandingAnimation(Player anim, bool queued = false) const { return Play(anim, LandingAnimation, queued); }
    bool PlayHintAnimation(Player anim, bool queued = false) const { return Play(anim, HintAnimation, queued); }
    bool PlayShakeAnimation(Player anim, bool queued = false) const { return Play(anim, ShakeAnimation, queued); }
    bool PlayLockedAnimation(Player anim, bool queued = false) const { return Play(anim, LockedAnimation, queued); }
    bool PlayDefeatAnimation(Player anim, bool queued = false) const { return Play(anim, DefeatAnimation, queued); }

    bool IsPlayFallAnimation(Player anim) const { return IsPlaying(anim, FallAnimation); }
    bool IsPlayAppearAnimation(Player anim) const { return IsPlaying(anim, AppearAnimation); }
    bool IsPlayBumpDownAnimation(Player anim) const { return IsPlaying(anim, BumpDownAnimation); }
    bool IsPlayIdleAnimation(Player anim) const { return IsPlaying(anim, IdleAnimation); }
    bool IsPlayHintAnimation(Player anim) const { return IsPlaying(anim, HintAnimation); }

    /// Empty for no clip.
    static std::string NameOf(const Clip& clip);

    Clip AppearAnimation, DestroyAnimation, IdleAnimation, FallAnimation, FadeInAnimation, FadeOutAnimation,
        BumpDownAnimation, LandingAnimation, HintAnimation, ShakeAnimation, LockedAnimation, DefeatAnimation;
    std::vector<AnimationInfo> Animations;

private:
    static bool Play(Player anim, const Clip& clip, bool queued);
    static bool IsPlaying(Player anim, const Clip& clip);
};

} // namespace Match3Engine
