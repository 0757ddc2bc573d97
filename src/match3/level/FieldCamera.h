#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"

namespace engine {
class Camera;
}

namespace Match3Engine {

/// The camera of the level scene. It stands back until the level starts and then zooms in on the board.
class FieldCamera : public MonoSingleton<FieldCamera> {
public:
    static Vec3 ScreenToWorldPoint(Vec3 point);
    static Vec3 WorldToScreenPoint(Vec3 point);

    Ref<engine::Camera> Camera();
    /// From half-way through the zoom-in until the next zoom-out.
    bool IsFieldShown() const { return isFieldShown; }
    void SetInitField();
    /// Zooms in and lets the HUD go on with the level's entry.
    void ShowField();
    void HideField();

    void Init() override;
    void Update() override;

    /// Half the visible height before and during play.
    float initFOV = 8.27f;
    float stageFOV = 8;
    float ScaleDuratime = 0.2f;

private:
    void ChooseSizes(float aspect);
    void Zoom(float from, float to, float seconds);
    Routine ZoomIn();
    Routine ZoomOut();

    Ref<engine::Camera> cam;
    bool isFieldShown = false;
    bool onShow = false;
    bool inShow = false;
    bool inHide = false;
    bool inInit = false;
    bool showAfterHide = false;
    float _aspect = 1;
};

} // namespace Match3Engine
