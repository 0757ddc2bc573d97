#pragma once

#include "core/Basics.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace engine {
class Camera;
class Canvas;
class ColliderRaycaster;
struct Touch;
} // namespace engine

class BaseInputController;

/// On the town's orthographic camera: the one place where the town asks for a camera target (a point, or an object to
/// follow), a zoom and the part of the map that may be shown, and asks whether a screen point lies over a window.
///
/// It holds what it is asked for and moves nothing by itself: the picture changes only when a zoom is applied at once.
/// Switching it off stops every tap and hold on the town's objects.
class CameraController : public Component {
public:
    static void Describe(TypeBuilder<CameraController>& type);

    /// The one that was created last; empty outside the town.
    static Ref<CameraController> Instance() { return instance; }
    static bool HasInstance() { return static_cast<bool>(instance); }

    /// The camera on the same object.
    Ref<engine::Camera> MainCamera() const { return mainCamera; }

    /// Held for the story and the tutorials, which freeze the camera while they steer it.
    bool IsFreezed() const { return isFreezed; }
    void SetFreezed(bool value) { isFreezed = value; }
    /// Nothing here moves or zooms over time, so these stay false.
    bool IsMovingToTarget() const { return isMovingToTarget; }
    bool IsZooming() const { return isZooming; }

    void MoveCameraToPosition(Vec2 worldPosition);
    void MoveCameraToPosition(Vec2 worldPosition, float lerpValue);
    /// Aims at where a world point lies on the camera's plane, seen along its view; stops following an object.
    void MoveCameraByTargetPosition(Vec3 worldPosition, float lerpValue);
    /// Where a world point lies on the camera's plane, looking back along the view; false if the view never gets there.
    bool GetPointOnCameraPlane(Vec3 position, Vec2& onPlane) const;
    void SetTargetTransform(Ref<SceneObject> target, float lerpValue);
    void ResetTargetTransform();
    void ResetSpeed();
    Vec2 GetPosition() const { return _targetPosition; }
    /// In x and y, from the camera's object.
    float GetDistanceToTargetPosition() const;

    /// Aims at the default size divided by `factor`, within the zoom bounds.
    void ZoomCamera(float factor);
    /// The same, and shows it at once.
    void ZoomCameraImmediately(float factor);
    float ClampCameraOrtographicZoom(float size) const;
    /// A pinch's step toward a size within the pinch bounds.
    void ChangeOrthographicSizeByMultiTouch(float size);

    /// The area in which the camera's centre may stand: the visible rectangle less half a screen on each side.
    void RecalculateCameraRectLimits();
    /// True keeps the camera to its lock rectangle, false frees it.
    void LockCameraRect(bool lock);
    void LockCameraLimits();
    void UnlockCameraLimits();

    /// Off, the town is neither drawn nor tapped; the windows stay.
    void Enable() { SetSwitchedOn(true); }
    void Disable() { SetSwitchedOn(false); }

    /// How much a pinch has zoomed: its starting finger distance over the current one.
    float GetScaleFactor(float currentDistance) const;
    static bool IsTouchBegan(const engine::Touch& touch);
    static bool IsTouching(const engine::Touch& touch);
    /// Whether a window element lies at a screen point.
    bool CheckUIRaycast(Vec2 screenPoint);

    // The player pans and pinches nothing in this town; these are where that would go.
    void ProcessSingleTouch() {}
    void ProcessDoubleTouch() {}
    void DragCamera() {}
    void ClampTargetPosition() {}

    bool IsFollowingTarget() const { return _followTransform; }
    Ref<SceneObject> TargetTransform() const { return _targetTransform; }
    float LerpValue() const { return _lerpValue; }
    float TargetOrthographicSize() const { return _targetOrthograpicSize; }
    engine::Rect CameraRectLimits() const { return _currentCameraRectLimits; }

    float speed = 5;
    float swipeLerp = 10;
    Ref<BaseInputController> inputController;
    /// How quickly ordinary moves reach their target.
    float defaultLerpValue = 0.1f;
    float dragLerpValue = 0;
    float zoomSpeed = 0;
    float initialOrthographicSize = 0;
    float maxToleranceForCameraMovement = 0;
    float epsilon = 0;
    float zoomLerpValue = 3;
    /// Bounds of zooms that the game asks for.
    float minOrthographicSize = 0;
    float maxOrthographicSize = 0;
    /// The size at zoom factor 1.
    float defaultOrthographicSize = 0;
    /// Bounds of pinches.
    float minOrthographicSizeTouch = 0;
    float maxOrthographicSizeTouch = 0;
    /// Small screens may not zoom out as far: both upper bounds are multiplied by this.
    float reduceMaxOrthographicSizeOnSD = 0.8f;
    bool isSD = false;
    /// The part of the world that the camera may show.
    engine::Rect cameraVisibleRect;
    /// What locking restores.
    engine::Rect m_CameraLockLimits;
    /// What holds while unlocked: from -2^30 to 2^30 both ways.
    engine::Rect m_CameraUnlockRect{-1073741824.f, -1073741824.f, 2147483648.f, 2147483648.f};

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Points p with dot(normal, p) + distance = 0.
    struct Plane {
        Vec3 normal{0};
        float distance = 0;
    };

    void SetSwitchedOn(bool on);
    float UpperBound(float maxSize) const;

    static inline Ref<CameraController> instance;

    Ref<engine::Camera> mainCamera;
    bool isFreezed = false;
    bool isMovingToTarget = false;
    bool isZooming = false;

    float _lerpValue = 0;
    Vec2 _targetPosition{0};
    bool _followTransform = false;
    Ref<SceneObject> _targetTransform;
    bool _zoomingByTouch = false;
    float _targetOrthograpicSize = 0;
    float _initialTouchDistance = 0;
    float _ascpectRatio = 0;
    engine::Rect _currentCameraRectLimits;
    Vec3 _targetForward{0};
    Plane _cameraPlane;
    Ref<engine::ColliderRaycaster> _physicsRaycaster;
    Ref<engine::Canvas> _graphicRaycaster;
    /// The windows are drawn over the screen while this camera is off.
    bool windowsHandedOver = false;
    engine::PointerEvent _cashedPointerEventData;
};
