/*
 * Projects a world point through the town camera, scales it from screen pixels to the parent's
 * rectangle and sets the result as the element's anchored position. A border, if there was one at
 * the start, then limits that position. Nothing moves while there is no camera controller.
 */
#include "town/map/UIMapAttachedElement.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "town/map/CameraController.h"

using namespace engine;

ENGINE_TYPE(UIMapAttachedElement, Component);

namespace {

/// The lower bound wins when the two cross, so that an element wider than its border sticks to the border's start.
float Clamp(float value, float lower, float upper)
{
    if (value < lower)
        return lower;
    return value > upper ? upper : value;
}

} // namespace

void UIMapAttachedElement::Describe(TypeBuilder<UIMapAttachedElement>& type)
{
    ENGINE_REQUIRED(type, parentRectTransform);
    ENGINE_FIELDS(type, bordersRectTransform, elementRectTransform);
}

void UIMapAttachedElement::OnStart()
{
    // Decided once: a border that is assigned after the start is not used.
    _useBordersRect = static_cast<bool>(bordersRectTransform);
}

void UIMapAttachedElement::SetTarget(Ref<SceneObject> target, Vec3 offset)
{
    _targetTransform = target;
    _offset = offset;
}

Vec3 UIMapAttachedElement::GetMapPosition() const
{
    // The position is read anew on each call, so the element follows a moving target.
    return _targetTransform ? _targetTransform->WorldPosition() + _offset : _offset;
}

void UIMapAttachedElement::UpdatePosition()
{
    if (!CameraController::HasInstance())
        return;
    if (!_cachedCameraController)
        _cachedCameraController = CameraController::Instance();
    const Vec3 screenPoint = _cachedCameraController->MainCamera()->WorldToScreenPoint(GetMapPosition());
    const Vec2 parentSize = parentRectTransform->Size();
    // Scales by the ratio of parent to screen: at x 480 on a screen 1920 wide, a parent 960 wide
    // gives 240.
    Vec2 position(screenPoint.x * parentSize.x / Screen::Width(), screenPoint.y * parentSize.y / Screen::Height());
    if (_useBordersRect && bordersRectTransform) {
        const RectTransform& border = *bordersRectTransform;
        // The element's size comes off the upper limits so that its far edge stays inside too.
        // With a border 800 wide, offsets of 20 and -20 and an element 100 wide, x 700 becomes
        // 680. Without an element rectangle, only the point itself is held in.
        const Vec2 element = elementRectTransform ? elementRectTransform->Size() : Vec2(0);
        // The right edge counts the border's upper offset in, the top edge takes it off.
        position.x = Clamp(position.x, border.OffsetMin().x, border.Width() + border.OffsetMax().x - element.x);
        position.y = Clamp(position.y, border.OffsetMin().y, border.Height() - border.OffsetMax().y - element.y);
    }
    RectTransform::Of(Owner()).SetAnchoredPosition(position);
}
