/*
 * Takes windows through opening and closing. A play call switches the state, starts the animation
 * and lists the window as animated; Update polls the listed windows and switches each to Open or
 * Closed when its animation has ended. Windows at rest are first collected in a second list and
 * removed from the first after the loop.
 */
#include "ui/animation/UIWindowAnimationController.h"

#include "engine/reflect/Describe.h"
#include "ui/animation/UIBaseWindowAnimation.h"
#include "ui/windows/UIBaseWindow.h"

ENGINE_TYPE(UIWindowAnimationController, Component);

void UIWindowAnimationController::PlayOpenAnimation(Ref<UIBaseWindow> window)
{
    window->Owner()->SetActive(true);
    // A window that was made inactive has only now run its creation hook, which hides it.
    window->Owner()->SetActive(true);
    window->Owner()->SetAsLastSibling();
    if (!window->windowAnimation)
        return window->SwitchState(WindowState::Open);
    // Kept because SwitchState changes the current state, while the old one decides whether a
    // running close must be stopped. A window that is open or opening has only been brought to the
    // front.
    const WindowState before = window->CurrentState;
    if (before != WindowState::Closed && before != WindowState::CloseAnimation)
        return;
    window->SwitchState(WindowState::OpenAnimation);
    if (before == WindowState::CloseAnimation)
        window->windowAnimation->StopAnimation();
    window->windowAnimation->PlayOpenAnimation();
    Watch(window);
}

// A window without an animation closes at once, and one already closing is left to finish. When an
// animation is started, the object stays active until Update finds the window closed.
void UIWindowAnimationController::PlayCloseAnimation(Ref<UIBaseWindow> window)
{
    if (!window)
        return;
    const WindowState before = window->CurrentState;
    if (!window->windowAnimation) {
        window->Owner()->SetActive(false);
        window->SwitchState(WindowState::Closed);
    } else if (before == WindowState::Closed) {
        window->Owner()->SetActive(false);
    } else if (before != WindowState::CloseAnimation) {
        window->SwitchState(WindowState::CloseAnimation);
        if (before == WindowState::OpenAnimation)
            window->windowAnimation->StopAnimation();
        window->windowAnimation->PlayCloseAnimation();
        Watch(window);
    }
}

void UIWindowAnimationController::Watch(Ref<UIBaseWindow> window)
{
    // It may have come to rest earlier in this very update, and been sent off again by a listener.
    std::erase(_stoppedAnimations, window);
    // A window turned round in mid-animation is still listed; a second entry would update it twice
    // per frame.
    if (std::ranges::find(_animatedWindows, window) == _animatedWindows.end())
        _animatedWindows.push_back(window);
}

void UIWindowAnimationController::HideImmediately(Ref<UIBaseWindow> window)
{
    if (window->windowAnimation)
        window->windowAnimation->HideImmediately();
}

void UIWindowAnimationController::ShowImmediately(Ref<UIBaseWindow> window)
{
    if (window->windowAnimation)
        window->windowAnimation->ShowImmediately();
}

// Clears both lists, so that Update no longer handles the window.
void UIWindowAnimationController::RemoveWindowAnimation(Ref<UIBaseWindow> window)
{
    std::erase(_animatedWindows, window);
    std::erase(_stoppedAnimations, window);
}

// An open window comes to rest too, but only a closed one is deactivated. Update takes it off the
// animated list later.
void UIWindowAnimationController::StopWindowAnimation(Ref<UIBaseWindow> window)
{
    _stoppedAnimations.push_back(window);
    if (window->IsWindowCompletelyClosed())
        window->Owner()->SetActive(false);
}

void UIWindowAnimationController::Update()
{
    const auto isMoving = [](Ref<UIBaseWindow> window) {
        return !window->IsWindowCompletelyOpen() && !window->IsWindowCompletelyClosed();
    };
    // Destroyed windows go first, because the loop dereferences its entries.
    std::erase_if(_animatedWindows, [](Ref<UIBaseWindow> window) { return !window; });
    // Switching a state can lead a listener to call Watch, which may append and reallocate the
    // list. The index and the copied reference survive that, and an added window is handled in the
    // same update.
    for (size_t i = 0; i < _animatedWindows.size(); ++i) {
        const Ref<UIBaseWindow> window = _animatedWindows[i];
        if (isMoving(window)) {
            window->windowAnimation->UpdateAnimation();
            if (!window->windowAnimation->IsAnimationPlaying())
                window->SwitchState(window->CurrentState == WindowState::OpenAnimation ? WindowState::Open
                                                                                       : WindowState::Closed);
        }
        // Tested afresh, since the state may have changed just above, or a listener may have set
        // the window moving again.
        if (!isMoving(window))
            StopWindowAnimation(window);
    }
    // The exchange leaves the member empty for the next update while this loop works through the
    // old entries.
    for (const Ref<UIBaseWindow>& window : std::exchange(_stoppedAnimations, {}))
        std::erase(_animatedWindows, window);
}
