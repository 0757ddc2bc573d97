/*
 * Stores the camera's move, follow and zoom requests in fields that other code reads back through
 * the getters. OnCreate has to come first: it finds the camera, the raycaster and the windows'
 * canvas, and fixes the view direction and plane onto which world targets are projected. The
 * camera's own size is written only by the immediate zoom and the pinch step. The limits for its
 * centre follow from the visible rectangle, the size and the aspect, so the immediate zoom and the
 * locking calls compute them again.
 */
#include "town/map/CameraController.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Touch.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/ColliderRaycaster.h"
#include "town/map/BaseInputController.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(CameraController, Component);

void CameraController::Describe(TypeBuilder<CameraController>& type)
{
    ENGINE_FIELDS(type, speed, swipeLerp, inputController, defaultLerpValue, dragLerpValue, zoomSpeed,
                  initialOrthographicSize, maxToleranceForCameraMovement, epsilon, zoomLerpValue, minOrthographicSize,
                  maxOrthographicSize, defaultOrthographicSize, minOrthographicSizeTouch, maxOrthographicSizeTouch,
                  reduceMaxOrthographicSizeOnSD, isSD, cameraVisibleRect, m_CameraLockLimits, m_CameraUnlockRect);
    ENGINE_METHODS(type, Enable, Disable);
}

void CameraController::OnCreate()
{
    instance = this;
    mainCamera = GetComponent<Camera>();
    if (UIMainController::HasInstance())
        _graphicRaycaster = UIMainController::Instance()->GetComponent<Canvas>();
    _physicsRaycaster = GetComponent<ColliderRaycaster>();
    // Targets are projected along the view onto the plane in which the camera stands.
    if (mainCamera) {
        _targetForward = mainCamera->Forward();
        // The distance is chosen so that the camera's own position satisfies the plane equation. A
        // camera at z = -10 looking along (0, 0, 1) gives a distance of 10.
        _cameraPlane = {_targetForward, -glm::dot(_targetForward, WorldPosition())};
        _ascpectRatio = mainCamera->Aspect();
    }
}

void CameraController::OnDestroy()
{
    // A controller created later may already hold the slot, and clearing it regardless would lose
    // that one.
    if (instance == this)
        instance = nullptr;
}

void CameraController::MoveCameraToPosition(Vec2 worldPosition)
{
    MoveCameraToPosition(worldPosition, defaultLerpValue);
}

void CameraController::MoveCameraToPosition(Vec2 worldPosition, float lerpValue)
{
    _targetPosition = worldPosition;
    _lerpValue = lerpValue;
}

void CameraController::MoveCameraByTargetPosition(Vec3 worldPosition, float lerpValue)
{
    Vec2 onPlane;
    // A point that cannot be projected leaves the earlier target, speed and follow state
    // untouched.
    if (!GetPointOnCameraPlane(worldPosition, onPlane)) {
        Log("Wrong targetPosition");
        return;
    }
    _followTransform = false;
    _targetPosition = onPlane;
    _lerpValue = lerpValue;
}

bool CameraController::GetPointOnCameraPlane(Vec3 position, Vec2& onPlane) const
{
    onPlane = Vec2(0);
    const Vec3 direction = -_targetForward;
    const float along = glm::dot(direction, _cameraPlane.normal);
    // The direction is the plane normal reversed, so this is near zero only when the view
    // direction is too, as when OnCreate found no camera.
    if (std::abs(along) < 1e-6f)
        return false;
    // Solves the plane equation for the steps back along the view. With normal (0, 0, 1) and
    // distance 10, the point (3, 4, 5) needs 15 steps and lands on (3, 4, -10). A point at z = -20
    // gives -10: it lies behind the plane and is refused.
    const float distance = -(glm::dot(position, _cameraPlane.normal) + _cameraPlane.distance) / along;
    if (distance < 0)
        return false;
    onPlane = Vec2(position + direction * distance);
    return true;
}

void CameraController::SetTargetTransform(Ref<SceneObject> target, float lerpValue)
{
    _followTransform = true;
    _lerpValue = lerpValue;
    _targetTransform = target;
}

void CameraController::ResetTargetTransform()
{
    _followTransform = false;
    _targetTransform = nullptr;
}

void CameraController::ResetSpeed()
{
    _lerpValue = defaultLerpValue;
}

float CameraController::GetDistanceToTargetPosition() const
{
    return glm::distance(Vec2(WorldPosition()), _targetPosition);
}

void CameraController::ZoomCamera(float factor)
{
    _zoomingByTouch = false;
    // A larger factor means a smaller size and so a closer view: a default size of 10 and a factor
    // of 2 aim at 5, before clamping.
    _targetOrthograpicSize = ClampCameraOrtographicZoom(defaultOrthographicSize / factor);
}

void CameraController::ZoomCameraImmediately(float factor)
{
    ZoomCamera(factor);
    mainCamera->orthographicSize = _targetOrthograpicSize;
    // The limits depend on the size just applied, so this has to come after it.
    RecalculateCameraRectLimits();
}

float CameraController::UpperBound(float maxSize) const
{
    return isSD ? maxSize * reduceMaxOrthographicSizeOnSD : maxSize;
}

float CameraController::ClampCameraOrtographicZoom(float size) const
{
    // std::clamp needs a lower bound that is not above the upper one. With bounds of 9 and 10, the
    // reduction by 0.8 would bring the upper one down to 8, so it is raised back to 9.
    return std::clamp(size, minOrthographicSize, std::max(minOrthographicSize, UpperBound(maxOrthographicSize)));
}

void CameraController::ChangeOrthographicSizeByMultiTouch(float size)
{
    _targetOrthograpicSize = std::clamp(size, minOrthographicSizeTouch,
                                        std::max(minOrthographicSizeTouch, UpperBound(maxOrthographicSizeTouch)));
    // Closes a share of the remaining gap: at a zoomLerpValue of 3, a frame of 0.02 seconds covers
    // 6 percent. The clamp keeps a long frame from overshooting the target.
    mainCamera->orthographicSize =
        Mix(mainCamera->orthographicSize, _targetOrthograpicSize, Clamp01(zoomLerpValue * Time::Delta()));
}

void CameraController::RecalculateCameraRectLimits()
{
    if (mainCamera)
        _ascpectRatio = mainCamera->Aspect();
    const float size = mainCamera ? mainCamera->orthographicSize : 0;
    // The orthographic size is half the height shown. Size 5 at aspect 2 gives (10, 5), so a
    // visible rectangle from (0, 0) to (100, 60) lets the centre stand between (10, 5) and (90,
    // 55).
    const Vec2 half(size * _ascpectRatio, size);
    _currentCameraRectLimits = Rect::FromCorners(cameraVisibleRect.Min() + half, cameraVisibleRect.Max() - half);
}

void CameraController::LockCameraRect(bool lock)
{
    if (lock)
        LockCameraLimits();
    else
        UnlockCameraLimits();
}

void CameraController::LockCameraLimits()
{
    cameraVisibleRect = m_CameraLockLimits;
    RecalculateCameraRectLimits();
}

// Expects the camera to be locked: the rectangle in force is saved as the one that the next lock
// brings back.
void CameraController::UnlockCameraLimits()
{
    m_CameraLockLimits = cameraVisibleRect;
    cameraVisibleRect = m_CameraUnlockRect;
    RecalculateCameraRectLimits();
}

void CameraController::SetSwitchedOn(bool on)
{
    if (mainCamera)
        mainCamera->SetEnabled(on);
    if (_physicsRaycaster)
        _physicsRaycaster->SetEnabled(on);
    // The windows are drawn by this camera; without it they would vanish and take no taps, so they are drawn over
    // the screen meanwhile.
    if (!_graphicRaycaster)
        return;
    // Only a canvas that draws through this very camera is handed over; one in another mode or on
    // another camera is left alone.
    if (!on && mainCamera && _graphicRaycaster->Mode() == CanvasMode::Camera &&
        _graphicRaycaster->WorldCamera() == mainCamera) {
        _graphicRaycaster->SetMode(CanvasMode::Overlay);
        // Remembers that the overlay mode was set here, so switching on again gives back only such
        // a canvas, and only if it is still in overlay mode.
        windowsHandedOver = true;
    } else if (on && std::exchange(windowsHandedOver, false) && _graphicRaycaster->Mode() == CanvasMode::Overlay) {
        _graphicRaycaster->SetWorldCamera(mainCamera);
        _graphicRaycaster->SetMode(CanvasMode::Camera);
    }
}

float CameraController::GetScaleFactor(float currentDistance) const
{
    if (currentDistance == 0 || _initialTouchDistance == 0)
        return 1;
    return _initialTouchDistance / currentDistance;
}

bool CameraController::IsTouchBegan(const Touch& touch)
{
    return touch.phase == TouchPhase::Began;
}

bool CameraController::IsTouching(const Touch& touch)
{
    return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved ||
           touch.phase == TouchPhase::Stationary;
}

bool CameraController::CheckUIRaycast(Vec2 screenPoint)
{
    if (!_graphicRaycaster)
        return false;
    _cashedPointerEventData.position = screenPoint;
    return _graphicRaycaster->ObjectAt(_cashedPointerEventData.position) != nullptr;
}
