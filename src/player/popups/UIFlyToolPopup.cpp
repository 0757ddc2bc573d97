/*
 * Carries one view from its start to its target and then closes itself. SetData must come before
 * OpenPopup, which reads the objects, the callback and the fade flag from it.
 */
#include "player/popups/UIFlyToolPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Graphic.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace {

constexpr float FlightSeconds = 0.7f;
constexpr float FlightDelay = 0.3f;
constexpr float LandingScale = 0.6f;
constexpr float FadeDelay = 0.6f;
constexpr float FadeSeconds = 0.2f;

} // namespace

ENGINE_TYPE(UIFlyToolPopup, UIPopupWindow);

void UIFlyToolPopup::Describe(TypeBuilder<UIFlyToolPopup>& type)
{
    ENGINE_REQUIRED(type, backgroud, root);
}

void UIFlyToolPopup::SetData(Ref<SceneObject> object, Ref<SceneObject> from, Ref<SceneObject> to, Action onLanded,
                             bool fadeOut)
{
    flyObject = object;
    fromObject = from;
    toObject = to;
    callback = std::move(onLanded);
    fade = fadeOut;
}

void UIFlyToolPopup::OpenPopup()
{
    UIPopupWindow::OpenPopup();
    // A caller may pass the flying object as its own starting point; it cannot be made its own
    // child.
    if (flyObject != fromObject)
        UIAnimationAssistant::SetParentZero(flyObject, fromObject);
    // Under root the object is drawn by this popup and goes with root's children when it closes.
    flyObject->SetParent(root);
    // The flight waits 0.3 seconds and lands at 1.0, while the shrinking starts at once and ends
    // at 0.7. A fade runs from 0.6 to 0.8, so the view is gone before it lands.
    Tweens::NewSequence(flyObject)
        .Append(SceneObjectExtensions::FlyToPoint2(flyObject, fromObject, toObject, FlightSeconds, PathType::Linear)
                    .SetDelay(FlightDelay))
        .Insert(0, Tweens::Scale(flyObject, LandingScale, FlightSeconds))
        .OnComplete([this] {
            // Closed before the callback runs, and the callback is emptied before it is called, so
            // it can use this popup for another flight.
            CloseWindow();
            if (const Action onLanded = std::exchange(callback, nullptr))
                onLanded();
        });
    // The routine gets its own reference, since SetData can replace flyObject during the wait.
    if (fade)
        StartRoutine(FadeRoutine(flyObject));
}

Routine UIFlyToolPopup::FadeRoutine(Ref<SceneObject> object)
{
    co_await Seconds(FadeDelay);
    for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>())
        Tweens::Fade(graphic, 0, FadeSeconds);
}

void UIFlyToolPopup::CloseWindow()
{
    root->DestroyChildren();
    UIPopupWindow::CloseWindow();
    backgroud->SetActive(true);
}
