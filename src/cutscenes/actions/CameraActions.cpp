/*
 * Builds camera actions from stored nodes or XML and runs them against the one camera controller.
 * A move or a zoom fetches the controller in `Start`, keeps it, and is then polled through
 * `Update` until the controller reports the motion over, while the rectangle lock does its work
 * and ends within `Start`. A move also freezes the controller in `Start`, and `Finish` is what
 * lifts that freeze, so the two belong together.
 */
#include "cutscenes/actions/CameraActions.h"

#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/map/CameraController.h"

ENGINE_TYPE(CameraNode, ActionNode);
ENGINE_TYPE(CameraRectNode, ActionNode);
ENGINE_TYPE(CameraZoomNode, ActionNode);

namespace {

const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<CameraNode>(NodeGroupAttribute::GroupConstants::CAMERA),
    NodeGroupAttribute::File<CameraRectNode>(NodeGroupAttribute::GroupConstants::CAMERA),
    NodeGroupAttribute::File<CameraZoomNode>(NodeGroupAttribute::GroupConstants::CAMERA),
};

} // namespace

void CameraNode::Describe(engine::TypeBuilder<CameraNode>& type)
{
    ENGINE_FIELDS(type, x, y, CharacterToFollow, ObjectToFollow, DetachCamera, Speed);
}

// Copied field by field because the action keeps x and y as one vector; a new field has to be
// added both here and in `Describe`.
std::shared_ptr<ActionBase> CameraNode::GetAction(const std::shared_ptr<ActionStage>& /*parentStage*/) const
{
    const auto action = Make<ActionCamera>();
    action->Target = Vec2(x, y);
    action->CharacterToFollow = CharacterToFollow;
    action->ObjectToFollow = ObjectToFollow;
    action->DetachCamera = DetachCamera;
    action->Speed = Speed;
    return action;
}

void CameraRectNode::Describe(engine::TypeBuilder<CameraRectNode>& type)
{
    ENGINE_FIELDS(type, useLock);
}

void CameraZoomNode::Describe(engine::TypeBuilder<CameraZoomNode>& type)
{
    ENGINE_FIELDS(type, zoomValue, immediately);
}

void ActionCamera::Start()
{
    ActionBase::Start();
    _cameraController = CameraController::Instance();
    // Without a controller the action stays open here, and the first `Update` ends it.
    if (!_cameraController)
        return;
    _cameraController->SetFreezed(true);
    // `Speed` multiplies the default: a default of 0.1 with a `Speed` of 2 gives 0.2.
    const float lerp = _cameraController->defaultLerpValue * Speed;
    // A character name wins over an object name, and either wins over the ground point. A name
    // that finds nothing sets no new target and does not fall back to `Target`.
    if (!CharacterToFollow.empty()) {
        const Ref<GameController> game = GameController::Instance();
        if (const Ref<BaseCharacter> character = game ? game->GetCharacterByName(CharacterToFollow) : nullptr)
            _cameraController->SetTargetTransform(character->Owner(), lerp);
    } else if (!ObjectToFollow.empty()) {
        if (const Ref<SceneObject> object = SceneObject::FindInScenes(ObjectToFollow))
            _cameraController->SetTargetTransform(object, lerp);
    } else {
        // The flat y is world depth: a `Target` of (3, 7) is sent as (3, 0, 7).
        _cameraController->MoveCameraByTargetPosition(Vec3(Target.x, 0, Target.y), lerp);
    }
}

void ActionCamera::Update()
{
    if (!_cameraController || !_cameraController->IsMovingToTarget())
        Finish();
}

void ActionCamera::Finish()
{
    ActionBase::Finish();
    if (!_cameraController)
        return;
    if (DetachCamera)
        _cameraController->ResetTargetTransform();
    // Lifts the freeze from `Start` whether or not the camera was detached.
    _cameraController->SetFreezed(false);
    _cameraController->ResetSpeed();
}

void ActionCameraRect::Start()
{
    ActionBase::Start();
    Finish();
}

// The lock hangs on the end of the action, so `Start` applies it simply by finishing.
void ActionCameraRect::Finish()
{
    ActionBase::Finish();
    LockCamera();
}

void ActionCameraRect::ForceFinish()
{
    ActionBase::ForceFinish();
    LockCamera();
}

void ActionCameraRect::LockCamera()
{
    if (const Ref<CameraController> camera = CameraController::Instance())
        camera->LockCameraRect(useLock);
}

void ActionCameraZoom::Start()
{
    ActionBase::Start();
    _cameraController = CameraController::Instance();
    if (!_cameraController) {
        Finish();
        return;
    }
    if (immediately) {
        _cameraController->ZoomCameraImmediately(zoomValue);
        Finish();
        return;
    }
    // The action stays open from here until `Update` sees `IsZooming` turn false.
    _cameraController->ZoomCamera(zoomValue);
}

void ActionCameraZoom::Update()
{
    if (!_cameraController || !_cameraController->IsZooming())
        Finish();
}

bool ActionCamera::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                           const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    // The attribute "time" fills `Speed`, a multiplier and not a duration, so a larger number
    // means a larger lerp.
    reader.Field("targetx", Target.x)
        .Field("targety", Target.y)
        .Field("charactertofollow", CharacterToFollow)
        .Field("detachcamera", DetachCamera)
        .Field("time", Speed);
    return ReadXmlFields(subtree, stage, reader);
}

bool ActionCameraZoom::ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> /*parent*/,
                               const std::shared_ptr<ActionStage>& stage)
{
    ActionXmlReader reader;
    reader.Field("zoomvalue", zoomValue).Field("immediately", immediately);
    return ReadXmlFields(subtree, stage, reader);
}
