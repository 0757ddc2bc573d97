#pragma once

#include "ui/animation/UIElementBaseAnimation.h"

/// Cheers a chain of explosions with a short-lived picture and an effect over the UI.
class UIExplosionChainPopupTween : public UIElementBaseAnimation {
public:
    static void Describe(TypeBuilder<UIExplosionChainPopupTween>& type);

    void ShowElement(UIAnimationMode mode = UIAnimationMode::Default) override;
    /// Destroys its own object.
    void HideElement(UIAnimationMode mode = UIAnimationMode::Default) override;
    bool IsAnimationPlaying() const override { return _animate; }

    /// Which picture; past the last means the last.
    int index = 0;
    std::vector<Ref<SceneObject>> imageAnimations;
    Ref<SceneObject> imageFX;
    Ref<SceneObject> tmpGob;

private:
    bool _animate = false;
};
