#pragma once

#include "engine/tween/Tweens.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Slider;
} // namespace engine

/// Tweens of renderers, cameras and the UI.
namespace engine::Tweens {

/// For a canvas group, or anything with a `color`: a sprite renderer, an image, a text.
template <class T>
Tween Fade(Ref<T> target, float alpha, float duration)
{
    const auto alphaOf = [](T& object) -> float& {
        if constexpr (requires { object.alpha; })
            return object.alpha;
        else
            return object.color.a;
    };
    return To(target, alphaOf, [=](T& object, float value) { alphaOf(object) = value; }, alpha, duration);
}

/// For anything with a `color`; the alpha changes too.
template <class T>
Tween Tint(Ref<T> target, Color color, float duration)
{
    return To(target, &T::color, [](T& object, Color value) { object.color = value; }, color, duration);
}

Tween Zoom(Ref<Camera> camera, float orthographicSize, float duration);

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 position, float duration);
Tween AnchoredMoveX(Ref<RectTransform> rect, float x, float duration);
Tween AnchoredMoveY(Ref<RectTransform> rect, float y, float duration);
Tween SizeDelta(Ref<RectTransform> rect, Vec2 size, float duration);
Tween AnchorMin(Ref<RectTransform> rect, Vec2 anchor, float duration);
Tween AnchorMax(Ref<RectTransform> rect, Vec2 anchor, float duration);
Tween Fill(Ref<Image> image, float amount, float duration);
Tween Slide(Ref<Slider> slider, float value, float duration);

} // namespace engine::Tweens
