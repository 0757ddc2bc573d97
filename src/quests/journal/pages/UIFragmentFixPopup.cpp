/*
 * Plays a one-shot wait: OpenPopup starts the animation and a timer, playEnd sets closeSignal when
 * the time is up, and from then on OnShowBlackCallback calls the opener and closes. OpenWindow
 * clears closeSignal, so each opening waits anew.
 */
#include "quests/journal/pages/UIFragmentFixPopup.h"

#include "core/InvokeHelper.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

ENGINE_TYPE(UIFragmentFixPopup, UIBaseWindow);

namespace {

constexpr char FittingAnimation[] = "animation1";

} // namespace

void UIFragmentFixPopup::Describe(TypeBuilder<UIFragmentFixPopup>& type)
{
    ENGINE_REQUIRED(type, unlockSpine);
    ENGINE_FIELDS(type, closeSignal);
    ENGINE_METHODS(type, OnShowBlackCallback, playEnd);
}

void UIFragmentFixPopup::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    closeSignal = false;
}

void UIFragmentFixPopup::OpenPopup(const std::string& skin, Action callback)
{
    OpenWindow();
    unlockSpine->SetSkin(skin);
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(unlockSpine, {{.animName = FittingAnimation}}, true);
    const Ref<UIFragmentFixPopup> self = this;
    InvokeHelper::Invoke(
        [self] {
            if (self)
                self->playEnd();
        },
        FittingSeconds);
    showBlackCallback = std::move(callback);
}

void UIFragmentFixPopup::OnShowBlackCallback()
{
    // With FittingSeconds at 2.5, a call after 1 second does nothing and one after 3 seconds goes
    // through.
    if (!closeSignal)
        return;
    // Emptied before it is called, so a second call finds nothing to run.
    if (const Action callback = std::exchange(showBlackCallback, nullptr))
        callback();
    CloseWindow();
}
