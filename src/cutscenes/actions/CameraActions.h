// The actions that steer the town camera: to a ground point or after a character or object, zoom, and the lock of
// its rectangle. The camera controller does the moving; these set its targets and watch its flags.
#pragma once

#include "core/Basics.h"
#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

class CameraController;

/// Sends the camera to a ground point, or has it follow a character or a named object, with the player's touch
/// switched off until it arrives.
class ActionCamera : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Finish() override;
    void Update() override;

    /// Ground x and depth.
    Vec2 Target{0};
    std::string CharacterToFollow;
    std::string ObjectToFollow;
    /// Ends the follow at the end of the action.
    bool DetachCamera = false;
    /// Times the camera's own speed.
    float Speed = 1;

private:
    Ref<CameraController> _cameraController;
};

struct CameraRectFields {
    bool useLock = false;
};

/// Confines the camera to its lock rectangle, or frees it.
class ActionCameraRect : public ActionBase, public CameraRectFields {
public:
    void Start() override;
    void Finish() override;
    void ForceFinish() override;
    void LockCamera();
};

struct CameraZoomFields {
    float zoomValue = 0;
    bool immediately = false;
};

/// Zooms the camera, by a factor of its default view, and waits for the zoom unless it is immediate.
class ActionCameraZoom : public ActionBase, public CameraZoomFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void Update() override;

private:
    Ref<CameraController> _cameraController;
};

/// "camera": a stored `ActionCamera`.
class CameraNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<CameraNode>& type);

    std::string Type() const override { return "camera"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    float x = 0;
    float y = 0;
    std::string CharacterToFollow;
    std::string ObjectToFollow;
    bool DetachCamera = false;
    float Speed = 1;
};

/// A stored `ActionCameraRect`; its kind word is "camera". It does not pass `DoNotWaitForFinish` on.
class CameraRectNode : public StoredAction<ActionCameraRect, CameraRectFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<CameraRectNode>& type);

    std::string Type() const override { return "camera"; }
};

/// "camerazoom": a stored `ActionCameraZoom`.
class CameraZoomNode : public StoredAction<ActionCameraZoom, CameraZoomFields> {
public:
    static void Describe(engine::TypeBuilder<CameraZoomNode>& type);

    std::string Type() const override { return "camerazoom"; }
};
