/*
 * Offers shortcuts that tween one property of a camera, a UI rectangle, an image or a slider. They
 * pass a getter and a setter to To, which reads the start value when the tween begins and calls
 * the setter at each step.
 */
#include "engine/tween/VisualTweens.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"

namespace engine::Tweens {

Tween Zoom(Ref<Camera> camera, float orthographicSize, float duration)
{
    // A pointer to a data member can serve as the getter, but invoking it does not assign, so the
    // setter is a lambda.
    return To(
        camera, &Camera::orthographicSize, [](Camera& target, float size) { target.orthographicSize = size; },
        orthographicSize, duration);
}
Tween AnchoredMove(Ref<RectTransform> rect, Vec2 position, float duration)
{
    return To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}
Tween AnchoredMoveX(Ref<RectTransform> rect, float x, float duration)
{
    // To casts what the getter returns to the type of the end value, here a float, so the getter
    // has to pick out x.
    return To(
        rect, [](RectTransform& target) { return target.AnchoredPosition().x; }, &RectTransform::SetAnchoredX, x,
        duration);
}
Tween AnchoredMoveY(Ref<RectTransform> rect, float y, float duration)
{
    return To(
        rect, [](RectTransform& target) { return target.AnchoredPosition().y; }, &RectTransform::SetAnchoredY, y,
        duration);
}
Tween SizeDelta(Ref<RectTransform> rect, Vec2 size, float duration)
{
    return To(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, duration);
}
Tween AnchorMin(Ref<RectTransform> rect, Vec2 anchor, float duration)
{
    return To(rect, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin, anchor, duration);
}
Tween AnchorMax(Ref<RectTransform> rect, Vec2 anchor, float duration)
{
    return To(rect, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, anchor, duration);
}
Tween Fill(Ref<Image> image, float amount, float duration)
{
    // Nothing here clamps the amount, so an ease that overshoots hands the setter values beyond
    // the end.
    return To(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}
Tween Slide(Ref<Slider> slider, float value, float duration)
{
    return To(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

} // namespace engine::Tweens
