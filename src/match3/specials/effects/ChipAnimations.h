/*
 * Holds the animation clips of one kind of chip and plays them on whichever player the caller
 * passes in. The fixed roles each have a clip slot, a method that gives its name and a method that
 * plays it, and some have a test for whether it is running. Further clips are reached by a free
 * key through a table built after reading. Playing and testing change nothing in this object, so
 * chips of a kind can share it.
 */
#pragma once

#include "core/Basics.h"

#include <map>

namespace engine {
// Declaring the names is enough here, because the header only holds handles. The code that calls
// into a clip or a player is in the .cpp.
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

        // What callers pass to PlayAnimation. It needn't match the clip's own name, and a row
        // where it is empty is left out of the table.
        std::string hash;
        Clip animation;
    };

    static void Describe(TypeBuilder<ChipAnimations>& type);

    // Takes the key of a row in Animations, not a clip name. It finds nothing until OnAfterRead
    // has run, or for rows added since then.
    bool PlayAnimation(Player anim, const std::string& hash, bool queued = false) const;
    // This and the role methods below work alike: an empty slot gives an empty name, which Play
    // turns down, so callers needn't check whether the kind has the clip.
    bool PlayAppearAnimation(Player anim, bool queued = false) const { return Play(anim, _appearAnimName(), queued); }
    bool PlayDestroyAnimation(Player anim, bool queued = false) const { return Play(anim, _destroyAnimName(), queued); }
    bool PlayIdleAnimation(Player anim, bool queued = false) const { return Play(anim, _idleAnimName(), queued); }
    bool PlayFallAnimation(Player anim, bool queued = false) const { return Play(anim, _fallAnimName(), queued); }
    bool PlayFadeInAnimation(Player anim, bool queued = false) const { return Play(anim, _fadeInAnimName(), queued); }
    bool PlayFadeOutAnimation(Player anim, bool queued = false) const { return Play(anim, _fadeOutAnimName(), queued); }
    bool PlayBumpDownAnimation(Player anim, bool queued = false) const
    {
        return Play(anim, _bumpDownAnimName(), queued);
    }
    bool PlayLandingAnimation(Player anim, bool queued = false) const { return Play(anim, _landingAnimName(), queued); }
    bool PlayHintAnimation(Player anim, bool queued = false) const { return Play(anim, _hintAnimName(), queued); }
    bool PlayShakeAnimation(Player anim, bool queued = false) const { return Play(anim, _shakeAnimName(), queued); }
    bool PlayLockedAnimation(Player anim, bool queued = false) const { return Play(anim, _lockedAnimName(), queued); }
    bool PlayDefeatAnimation(Player anim, bool queued = false) const { return Play(anim, _defeatAnimName(), queued); }

    // False can mean that the clip isn't running, that the slot is empty or that there is no
    // player, so it doesn't show that the kind has the clip.
    bool IsPlayFallAnimation(Player anim) const { return IsPlaying(anim, _fallAnimName()); }
    bool IsPlayAppearAnimation(Player anim) const { return IsPlaying(anim, _appearAnimName()); }
    bool IsPlayBumpDownAnimation(Player anim) const { return IsPlaying(anim, _bumpDownAnimName()); }
    bool IsPlayIdleAnimation(Player anim) const { return IsPlaying(anim, _idleAnimName()); }
    bool IsPlayHintAnimation(Player anim) const { return IsPlaying(anim, _hintAnimName()); }

    /// Empty for no clip.
    static std::string NameOf(const Clip& clip);

    /// The name under which each clip is played and tested; empty when the kind has no such clip.
    std::string _appearAnimName() const { return NameOf(AppearAnimation); }
    std::string _destroyAnimName() const { return NameOf(DestroyAnimation); }
    std::string _idleAnimName() const { return NameOf(IdleAnimation); }
    std::string _fallAnimName() const { return NameOf(FallAnimation); }
    std::string _fadeInAnimName() const { return NameOf(FadeInAnimation); }
    std::string _fadeOutAnimName() const { return NameOf(FadeOutAnimation); }
    std::string _bumpDownAnimName() const { return NameOf(BumpDownAnimation); }
    std::string _landingAnimName() const { return NameOf(LandingAnimation); }
    std::string _hintAnimName() const { return NameOf(HintAnimation); }
    std::string _shakeAnimName() const { return NameOf(ShakeAnimation); }
    std::string _lockedAnimName() const { return NameOf(LockedAnimation); }
    std::string _defeatAnimName() const { return NameOf(DefeatAnimation); }

    /// Builds the table of further clips.
    void OnAfterRead();

    // Any slot may stay empty. As names are read afresh at each call, a clip that is replaced here
    // takes effect at once, unlike one in the list below.
    Clip AppearAnimation, DestroyAnimation, IdleAnimation, FallAnimation, FadeInAnimation, FadeOutAnimation,
        BumpDownAnimation, LandingAnimation, HintAnimation, ShakeAnimation, LockedAnimation, DefeatAnimation;
    // The order matters where a key is repeated, since the first usable row wins.
    std::vector<AnimationInfo> Animations;

private:
    // The shared end of all the play methods, where a missing player or an empty name is turned
    // down.
    static bool Play(Player anim, const std::string& name, bool queued);
    static bool IsPlaying(Player anim, const std::string& name);

    /// Key to clip name, for the keys and clips that are both given.
    std::map<std::string, std::string> _table;
};

} // namespace Match3Engine
