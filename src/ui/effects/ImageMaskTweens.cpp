/*
 * Animates the scale and opacity of an image mask and places it over an object. `Play` in each
 * kind of tween builds the motion and passes it to `Run`, which adds the shared delay, easing and
 * events. With `autoPlay` this happens on start, otherwise when `Play` is called.
 */
#include "ui/effects/ImageMaskTweens.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/effects/UIImageMaskController.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(ImageMaskTween, Component);
ENGINE_TYPE(DOImageMaskScaleTween, ImageMaskTween);
ENGINE_TYPE(DOImageMaskOpacityTween, ImageMaskTween);
ENGINE_TYPE(DOImageMaskSetPosition, Component);

void ImageMaskTween::Describe(TypeBuilder<ImageMaskTween>& type)
{
    ENGINE_REQUIRED(type, mask);
    ENGINE_FIELDS(type, autoPlay, delay, duration, ease, onStart, onUpdate, onEnd);
    ENGINE_METHODS(type, Play);
}

void ImageMaskTween::OnStart()
{
    if (autoPlay)
        Play();
}

void ImageMaskTween::Run(const Tween& tween)
{
    tween.SetDelay(delay)
        .SetEase(ease)
        .OnStart([this] { onStart.Raise(); })
        .OnUpdate([this] { onUpdate.Raise(); })
        .OnComplete([this] { onEnd.Raise(); });
}

void DOImageMaskScaleTween::Describe(TypeBuilder<DOImageMaskScaleTween>& type)
{
    ENGINE_FIELDS(type, startScale, endScale);
}

Vec2 DOImageMaskScaleTween::GetConvertedScale(Vec2 v)
{
    // Multiplies x and y separately: at a canvas scale of 0.5, (200, 100) becomes (100, 50).
    return Vec2(UIMainController::Instance()->canvasScaler->Owner()->LocalScale()) * v;
}

void DOImageMaskScaleTween::OnStart()
{
    // Overwrites the configured sizes, so this must run once, and before `Play`.
    startScale = GetConvertedScale(startScale);
    endScale = GetConvertedScale(endScale);
    // Cut to whole numbers: a slice side of 15 at scale 0.5 is 7.5 and becomes 7.
    mask->slice = glm::trunc(GetConvertedScale(mask->slice));
    mask->scale = startScale;
    mask->ApplyParams();
    // Last, since it may call `Play`, which needs the converted `endScale`.
    ImageMaskTween::OnStart();
}

void DOImageMaskScaleTween::Play()
{
    Run(Tweens::To(
        mask, &UIImageMaskController::scale, [](UIImageMaskController& hole, Vec2 value) { hole.scale = value; },
        endScale, duration));
}

void DOImageMaskOpacityTween::Describe(TypeBuilder<DOImageMaskOpacityTween>& type)
{
    ENGINE_FIELDS(type, startOpacity, endOpacity);
}

void DOImageMaskOpacityTween::Play()
{
    // Set on every `Play`, so a repeat starts afresh, and applied at once, so the mask shows it
    // during the delay too.
    mask->opacity = startOpacity;
    mask->ApplyParams();
    Run(Tweens::To(
        mask, &UIImageMaskController::opacity, [](UIImageMaskController& hole, float value) { hole.opacity = value; },
        endOpacity, duration));
}

void DOImageMaskSetPosition::Describe(TypeBuilder<DOImageMaskSetPosition>& type)
{
    ENGINE_REQUIRED(type, mask, root);
    ENGINE_FIELDS(type, offset);
    ENGINE_METHODS(type, SetPosition);
}

void DOImageMaskSetPosition::SetPosition()
{
    // Depth is dropped: a root at (300, 200, 5) with offset (10, -20) gives (310, 180). The offset
    // is in world units and isn't scaled with the canvas.
    mask->position = Vec2(root->WorldPosition()) + offset;
}
