/*
 * Lays out the inner image as a hole and passes its outline on to the overlay and, if there is
 * one, the mesh. SetProperties places the frame from `maskProperties` and ends in UpdateImage,
 * which also runs when the inner image's rectangle is resized while this component is enabled.
 * Fade and Resize drive SetOpacity and SetProperties through tweens, and FinalHole works out from
 * their targets where the hole will end up.
 */
#include "match3/tutorial/window/UIFUEMaskController.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CutOutImage.h"
#include "engine/ui/RectTransform.h"
#include "quests/fue/UIFueMesh.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(UIFUEMaskController, Component);

void UIFUEMaskController::Describe(TypeBuilder<UIFUEMaskController>& type)
{
    ENGINE_REQUIRED(type, innerImage, outImage);
    ENGINE_FIELDS(type, outImageMesh);
}

void UIFUEMaskController::OnEnable()
{
    RectTransform::Of(innerImage->Owner()).onResized.Add(this, &UIFUEMaskController::UpdateImage);
}

void UIFUEMaskController::OnDisable()
{
    if (innerImage)
        RectTransform::Of(innerImage->Owner()).onResized.RemoveAll(this);
}

void UIFUEMaskController::SetProperties()
{
    const FUEMaskProperties& hole = maskProperties;
    const Ref<SceneObject> frame = innerImage->Owner();
    RectTransform& rect = RectTransform::Of(frame);
    innerImage->SetSprite(hole.sprite);
    rect.SetPivot(hole.pivot);
    if (hole.flipXY)
        rect.FlipAxes();
    // After the flip, which would mirror the place too.
    frame->SetWorldPosition(Vec3(hole.position, WorldPosition().z));
    frame->SetLocalAngle(hole.flipXY ? 90 : 0);
    innerImage->mode = hole.IsSliced() ? ImageMode::Sliced : ImageMode::Simple;
    innerImage->preserveAspect = false;
    rect.SetSizeDelta(hole.size);
    frame->SetLocalScale({hole.mirrorX ? -hole.scale.x : hole.scale.x, hole.mirrorY ? -hole.scale.y : hole.scale.y, 1});
    UpdateImage();
}

void UIFUEMaskController::UpdateImage()
{
    const Corners corners = ConvertPoints(RectTransform::Of(innerImage->Owner()).WorldCorners());
    if (outImageMesh) {
        outImageMesh->corners = corners;
        outImageMesh->UpdateImage();
    }
    // Corners 0 and 2 lie diagonally opposite, which is enough for an upright rectangle.
    outImage->hole = Rect::FromCorners(Vec2(corners[0]), Vec2(corners[2]));
}

Vec3 UIFUEMaskController::ConvertPoint(Vec3 point) const
{
    // Taken each time: the window outlives scenes, and its canvas follows their cameras.
    const Vec3 offset(Vec2(outImage->WorldPosition()), 0);
    // With the overlay at x 100 and a world scale of 2, a world x of 140 becomes 20. The x scale
    // serves for all axes.
    return (point - offset) / outImage->Owner()->WorldScale().x;
}

UIFUEMaskController::Corners UIFUEMaskController::ConvertPoints(Corners points) const
{
    for (Vec3& point : points)
        point = ConvertPoint(point);
    return points;
}

void UIFUEMaskController::SetOpacity(float alpha)
{
    innerImage->SetAlpha(alpha);
    outImage->color = innerImage->color;
}

void UIFUEMaskController::Fade(float alpha, float duration)
{
    // Fades are keyed on the outer image and resizings on the inner one, so stopping one leaves
    // the other running.
    Tweens::Kill(outImage);
    finalAlpha = alpha;
    // Follows the target, not the current alpha: touches pass from the start of a fade to 0.
    outImage->catchesPointer = alpha > 0;
    if (duration > 0 && alpha != innerImage->Alpha())
        Tweens::Value(outImage, innerImage->Alpha(), alpha, duration, [this](float value) { SetOpacity(value); });
    else
        SetOpacity(alpha);
}

void UIFUEMaskController::Resize(float fromScale, float toScale, float duration)
{
    Tweens::Kill(innerImage);
    finalScale.reset();
    if (fromScale == toScale)
        return;
    // Equal scales return before this, which keeps the scale in `maskProperties`; otherwise each
    // tween step overwrites it on both axes.
    finalScale = toScale;
    const auto resize = [this](float value) {
        maskProperties.scale = Vec2(value);
        SetProperties();
    };
    resize(fromScale);
    Tweens::Value(innerImage, fromScale, toScale, duration, resize);
}

std::optional<UIFUEMaskController::Corners> UIFUEMaskController::FinalHole() const
{
    if (finalAlpha <= 0 || !innerImage->Owner()->IsActive())
        return std::nullopt;
    Corners corners = RectTransform::Of(innerImage->Owner()).WorldCorners();
    // A mirrored hole has a negative x scale; without the absolute value the corners would be
    // thrown across the pivot.
    const float scale = std::abs(innerImage->Owner()->LocalScale().x);
    if (!finalScale || scale <= 0)
        return corners;
    // The hole grows or shrinks about its pivot, which is where the frame stands.
    const Vec3 pivot = innerImage->Owner()->WorldPosition();
    // At scale 2 on the way to 1, a corner 30 from the pivot ends up 15 from it.
    for (Vec3& corner : corners)
        corner = pivot + (corner - pivot) * (*finalScale / scale);
    return corners;
}

} // namespace Match3Engine
