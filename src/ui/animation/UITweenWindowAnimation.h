#pragma once

#include "ui/animation/UIBaseWindowAnimation.h"

namespace engine {
class TweenPlayer;
}

/// Opens and closes a window with the `TweenPlayer`s on its targets whose id is "open" or "close".
class UITweenWindowAnimation : public UIBaseWindowAnimation {
public:
    static constexpr char OPEN_ANIMATION_NAME[] = "open";
    static constexpr char CLOSE_ANIMATION_NAME[] = "close";

    static void Describe(TypeBuilder<UITweenWindowAnimation>& type);

    void PlayOpenAnimation() override;
    void PlayCloseAnimation() override;
    void UpdateAnimation() override {}
    bool IsAnimationPlaying() const override;
    void HideImmediately() override;
    void ShowImmediately() override;
    void StopAnimation() override;

    std::vector<Ref<SceneObject>> goTargets;

    void OnCreate() override { CollectTweens(); }

private:
    void JumpToEnd(std::string_view id);
    /// The window may ask before this component's own creation hook has run.
    const std::vector<Ref<engine::TweenPlayer>>& TweenAnimations() const;
    void CollectTweens() const;

    mutable std::vector<Ref<engine::TweenPlayer>> _tweenAnimations;
    mutable bool collected = false;
};
