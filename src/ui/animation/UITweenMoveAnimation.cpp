/*
 * Moves an element between its shown and hidden positions. Showing, hiding and toggling all lead
 * to Move, which notes the start position, records the new state and then jumps or starts a tween.
 * The tween is kept so that the next move can cancel it.
 */
#include "ui/animation/UITweenMoveAnimation.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UITweenMoveAnimation, UIElementBaseAnimation);

void UITweenMoveAnimation::Describe(TypeBuilder<UITweenMoveAnimation>& type)
{
    ENGINE_FIELDS(type, duration, fromPosition, toPosition, useSnapping, isElementShown);
    ENGINE_METHODS(type, Toggle, showE, hideE);
}

void UITweenMoveAnimation::OnCreate()
{
    NoteStartPosition();
}

// Works once, for whichever caller comes first. The position found replaces the configured one for
// the current state: fromPosition if the element is shown, toPosition if it is hidden.
void UITweenMoveAnimation::NoteStartPosition()
{
    // Its screen may be created first, and move it before its own creation hook has run.
    if (!std::exchange(startNoted, true))
        (isElementShown ? fromPosition : toPosition) = TargetElement->AnchoredPosition();
}

// Noting comes first, or the element would be placed by the configured value instead of where it
// stands.
void UITweenMoveAnimation::ShiftPositions(Vec2 offset)
{
    NoteStartPosition();
    fromPosition += offset;
    toPosition += offset;
    TargetElement->SetAnchoredPosition(isElementShown ? fromPosition : toPosition);
}

void UITweenMoveAnimation::ShowElement(UIAnimationMode mode)
{
    _lastTween.SetEase(UIMainController::Instance()->fromCurve);
    Move(mode, true);
}

void UITweenMoveAnimation::HideElement(UIAnimationMode mode)
{
    Move(mode, false);
}

void UITweenMoveAnimation::Toggle()
{
    isElementShown ? HideElement() : ShowElement();
}

void UITweenMoveAnimation::Move(UIAnimationMode mode, bool show)
{
    // Must precede the change of isElementShown, since the old state decides which position is
    // noted.
    NoteStartPosition();
    isElementShown = show;
    // Only the recorded state changes here; a running move goes on.
    if (mode == UIAnimationMode::ZoomIn)
        return;
    // A move that went on would drag the element back to where it no longer belongs.
    _lastTween.Kill();
    const Vec2 end = show ? fromPosition : toPosition;
    if (mode == UIAnimationMode::Immediate)
        return TargetElement->SetAnchoredPosition(end);
    // Force begins at the opposite end and covers the full distance, while Default starts from
    // wherever the element is.
    if (mode == UIAnimationMode::Force)
        TargetElement->SetAnchoredPosition(show ? toPosition : fromPosition);
    const Ref<UIMainController> manager = UIMainController::Instance();
    _lastTween = Tweens::AnchoredMove(TargetElement, end, duration)
                     .SetSnapping(useSnapping)
                     .SetEase(show ? manager->fromCurve : manager->toCurve);
}
