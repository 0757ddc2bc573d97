#pragma once

#include "core/Basics.h"

class UIBaseWindow;

/// Starts the windows' open and close animations, and moves each window to its final state when its animation ends.
class UIWindowAnimationController : public Component {
public:
    void PlayOpenAnimation(Ref<UIBaseWindow> window);
    void PlayCloseAnimation(Ref<UIBaseWindow> window);
    void HideImmediately(Ref<UIBaseWindow> window);
    void ShowImmediately(Ref<UIBaseWindow> window);
    /// Forgets a window that is about to be destroyed.
    void RemoveWindowAnimation(Ref<UIBaseWindow> window);
    void StopWindowAnimation(Ref<UIBaseWindow> window);

    void Update() override;

private:
    void Watch(Ref<UIBaseWindow> window);

    std::vector<Ref<UIBaseWindow>> _animatedWindows;
    std::vector<Ref<UIBaseWindow>> _stoppedAnimations;
};
