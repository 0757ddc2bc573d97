#include "town/characters/MovementController.h"

#include "core/InvokeHelper.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/waypoints/WaypointPathfinder.h"

#include <array>
#include <optional>

using namespace engine;

ENGINE_TYPE(MovementController, Component);

namespace {

constexpr Vec3 Up{0, 1, 0};
/// Room for a long path after corner cutting, so that walks rarely allocate.
constexpr size_t PathCapacity = 64;
/// Closer than this to its target, a walker has reached it.
constexpr float ArrivalDistance = 0.15f;
/// Within this distance of its target a walker swings its look toward the next point.
constexpr float SwingDistance = 0.5f;
/// Farther than this (squared) from its target, a walker turns twice as fast.
constexpr float FastTurnDistanceSquared = 1;
constexpr float FastTurnBoost = 2;
/// Where the corner-cutting points lie on a segment.
constexpr float CutNear = 0.25f;
constexpr float CutFar = 0.75f;
/// The yaw of each facing, in degrees.
constexpr std::array<float, 8> DirectionYaws{180, 225, 270, 315, 360, 45, 90, 135};
/// Vectors shorter than this count as zero.
constexpr float ZeroLengthSquared = 1e-10f;

/// The rotation that looks along `direction` with the world's up above; none for a direction along the up axis.
std::optional<Quat> LookRotation(Vec3 direction)
{
    const Vec3 forward = Normalized(direction);
    const Vec3 right = Normalized(glm::cross(Up, forward));
    if (glm::dot(right, right) < 0.5f)
        return std::nullopt;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

/// Blends two rotations the short way round, with `t` limited to 0..1.
Quat BlendRotation(Quat from, Quat to, float t)
{
    if (glm::dot(from, to) < 0)
        to = -to;
    return glm::normalize(Mix(from, to, Clamp01(t)));
}

/// The angle between two rotations, in degrees.
float RotationAngle(Quat a, Quat b)
{
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.f);
    return dot > 1 - 1e-6f ? 0 : glm::degrees(2 * std::acos(dot));
}

bool InViewport(const Camera& camera, Vec3 point)
{
    const Vec3 viewport = camera.WorldToViewportPoint(point);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

/// Whether some camera shows the renderer: a sprite when any of it lies in view, anything else by its position.
bool IsOnScreen(const Ref<Renderer>& renderer)
{
    if (!renderer || !renderer->IsActiveAndEnabled())
        return false;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!renderer->IsSeenBy(camera.Get()))
            continue;
        if (const Ref<SpriteRenderer> sprite = renderer.As<SpriteRenderer>()) {
            const Rect bounds = sprite->WorldBounds();
            const Vec3 low = camera->WorldToViewportPoint(Vec3(bounds.Min(), renderer->WorldPosition().z));
            const Vec3 high = camera->WorldToViewportPoint(Vec3(bounds.Max(), renderer->WorldPosition().z));
            if (std::max(low.x, high.x) >= 0 && std::min(low.x, high.x) <= 1 && std::max(low.y, high.y) >= 0 &&
                std::min(low.y, high.y) <= 1)
                return true;
        } else if (InViewport(*camera, renderer->WorldPosition())) {
            return true;
        }
    }
    return false;
}

} // namespace

void MovementController::ExtraSpeedMovement::Describe(TypeBuilder<ExtraSpeedMovement>& type)
{
    ENGINE_FIELDS(type, useExtraSpeedMovement, active, speedMultiply, renderers);
}

void MovementController::ExtraSpeedMovement::Update()
{
    if (!useExtraSpeedMovement)
        return;
    active = true;
    for (const Ref<Renderer>& renderer : renderers)
        active = active && IsOnScreen(renderer);
}

float MovementController::ExtraSpeedMovement::GetSpeed(float speed) const
{
    return active || !useExtraSpeedMovement ? speed : speed * speedMultiply;
}

void MovementController::Describe(TypeBuilder<MovementController>& type)
{
    ENGINE_FIELDS(type, extraSpeedMovement, moveSpeed, rotateSpeed, pathfinder, ignoreLockedWaypoints, offset,
                  smoothPathIterations, delta, layerMask, oldRotation);
}

float MovementController::GetAngleFromDirection(int direction)
{
    return direction >= 0 && direction < static_cast<int>(DirectionYaws.size()) ? DirectionYaws[direction] : 0;
}

void MovementController::OnCreate()
{
    Path.reserve(PathCapacity);
    character = GetComponent<BaseCharacter>();
    animatorController = GetComponent<CharacterAnimatorController>();
}

void MovementController::OnEnable()
{
    OnFindPath.Add(this, &MovementController::SetList);
}

void MovementController::OnDisable()
{
    OnFindPath.Remove(this, &MovementController::SetList);
}

void MovementController::MoveToTarget(Vec3 target, float speed, int directionAfter, bool deleteObj)
{
    _currentSpeed = speed;
    _agentDirection = directionAfter;
    _deleteAfter = deleteObj;
    FindPath(WorldPosition(), target);
}

void MovementController::MoveToTarget(const std::string& targetName, float speed, int directionAfter, bool deleteObj)
{
    _lastTargetPointName = targetName;
    if (!pathfinder)
        throw Error("{} has no waypoint graph to find {} in", Name(), targetName);
    const Vec3 target = pathfinder->GetNamedPoint(targetName);
    MoveToTarget(target, speed, directionAfter, deleteObj);
}

void MovementController::FindPath(Vec3 startPosition, Vec3 endPosition)
{
    if (!pathfinder)
        throw Error("{} has no waypoint graph to walk on", Name());
    // The new path replaces the one whose animation node it may be playing: that animation is no longer this walk's, so
    // it neither holds the speed at 0 nor counts as the next node's.
    animationTrigger = false;
    QueuePath::Completion callback;
    if (!OnFindPath.IsEmpty())
        callback = [this](bool successful) { OnFindPath.Raise(successful); };
    pathfinder->InsertInQueue(startPosition, endPosition, Path, std::move(callback), ignoreLockedWaypoints);
}

void MovementController::SetList(bool successful)
{
    // A failed search has emptied the path, so a walk under way ends in the next frame.
    if (!successful) {
        // So does a walker sent away for good that stands still: it leaves where it stands rather than stay in the
        // town for ever, and gives up only the node under it, which the search has freed already.
        if (_deleteAfter && !IsMoving) {
            lastPosition = WorldPosition();
            IsMoving = true;
        }
        OnCantFindPath.Raise();
        return;
    }
    if (Path.empty()) {
        AgentStop();
        return;
    }
    IsMoving = true;
    CalculateOffset();
    MakePathSmooth();
    lastPosition = Path.back()->Position();
}

void MovementController::CalculateOffset()
{
    if (Path.size() < 2) {
        relativeOffset = Vec3(0);
        return;
    }
    // To the right of the way from the first point to the second, so that walkers meeting on an edge pass each other.
    relativeOffset = Normalized(glm::cross(Path[0]->Position() - Path[1]->Position(), Up)) * offset;
}

void MovementController::MakePathSmooth()
{
    for (int pass = 0; pass <= smoothPathIterations; ++pass) {
        size_t i = 0;
        while (i + 1 < Path.size()) {
            // A walker stops right before an animation node, so that pair keeps its corner.
            if (IsAnimationNode(*Path[i + 1])) {
                i += 2;
                continue;
            }
            const Vec3 a = Path[i]->Position();
            const Vec3 b = Path[i + 1]->Position();
            Path.insert(Path.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        std::make_shared<Waypoint>(Mix(a, b, CutNear)));
            Path.insert(Path.begin() + static_cast<std::ptrdiff_t>(i) + 2,
                        std::make_shared<Waypoint>(Mix(a, b, CutFar)));
            Path.erase(Path.begin() + static_cast<std::ptrdiff_t>(i));
            i += 2;
        }
    }
}

void MovementController::MoveMethod()
{
    Vec3 pos = WorldPosition();
    Vec3 target = Path[0]->Position();
    Vec3 next = Path.size() > 1 ? Path[1]->Position() : target;
    IsMoving = true;
    const bool atAnimation = IsAnimationNode(*Path[0]);
    if (Path.size() > 1 && IsAnimationNode(*Path[1]))
        next.y = target.y;
    if (atAnimation)
        pos.y = target.y;
    // The last point is walked to exactly.
    if (Path.size() > 1) {
        target += relativeOffset;
        next += relativeOffset;
    }

    Vec3 heading = target - pos;
    heading.y = 0;
    if (glm::dot(heading, heading) >= ZeroLengthSquared) {
        const Vec3 look =
            oldRotation ? heading : Mix(next, target, Clamp01(glm::length(heading) / SwingDistance)) - pos;
        if (const std::optional<Quat> rotation = LookRotation(look)) {
            _newRotation = *rotation;
            _isRotate = true;
        }
    }

    if (atAnimation) {
        if (PlayWaypointAnimation())
            return;
    } else {
        if (!animatorController || animatorController->IsCanMove()) {
            const float speed = extraSpeedMovement.GetSpeed(_currentSpeed);
            SetWorldPosition(MoveTowards(WorldPosition(), target, speed * Time::Delta()));
        }
        if (glm::distance(pos, target) < ArrivalDistance) {
            CalculateOffset();
            Path.erase(Path.begin());
        }
    }
    const Vec3 left = pos - target;
    _deltarotationSpeed = glm::dot(left, left) > FastTurnDistanceSquared ? FastTurnBoost : 1;
}

bool MovementController::PlayWaypointAnimation()
{
    // The walker plays the animation where it stands, normally the point before the node, without turning.
    _isRotate = false;
    if (!animatorController) {
        Path.erase(Path.begin());
        return false;
    }
    if (const Ref<Animator> animator = animatorController->Animator())
        animator->SetFloat(FORWARD, 0);
    const std::shared_ptr<WaypointData> node = std::dynamic_pointer_cast<WaypointData>(Path[0]);
    if (!animatorController->isWaitEndAnimation && !animationTrigger) {
        animationTrigger = true;
        animatorController->isWaitEndAnimation = true;
        animatorController->PlayAnimation(node->inAnimation, static_cast<float>(node->playTime),
                                          static_cast<int>(node->animationPlayType), false);
        return true;
    }
    if (animationTrigger && !animatorController->isWaitEndAnimation) {
        animationTrigger = false;
        Path.erase(Path.begin());
    }
    return false;
}

void MovementController::Update()
{
    extraSpeedMovement.Update();
    Turn();
    if (!Path.empty())
        MoveMethod();
    else if (IsMoving)
        AgentStop();
}

void MovementController::Turn()
{
    if (!_isRotate)
        return;
    const Quat rotation =
        BlendRotation(Owner()->WorldRotation(), _newRotation, rotateSpeed * _deltarotationSpeed * Time::Delta());
    Owner()->SetWorldRotation(rotation);
    if (RotationAngle(rotation, _newRotation) <= delta)
        _isRotate = false;
}

void MovementController::AgentStop()
{
    _currentSpeed = 0;
    IsMoving = false;
    animationTrigger = false;
    if (!_deleteAfter) {
        SetDirection(_agentDirection);
        return;
    }
    _deleteAfter = false;
    // A walker that leaves the town no longer stands on the node it went to, so others may go there.
    if (pathfinder)
        pathfinder->UnlockPoint(lastPosition);
    InvokeHelper::Invoke([walker = Ref<MovementController>(this)] { RemoveAfterFrame(walker); }, EndOfFrame());
}

void MovementController::RemoveAfterFrame(Ref<MovementController> walker)
{
    if (walker)
        walker->RemoveCharacter();
}

void MovementController::Stop()
{
    if (!IsMoving)
        return;
    AgentStop();
    if (pathfinder)
        pathfinder->UnlockPoint(lastPosition);
}

void MovementController::ForceStop()
{
    Path.clear();
    AgentStop();
    if (pathfinder)
        pathfinder->UnlockPoint(lastPosition);
}

void MovementController::SetDirection(int direction)
{
    if (direction == -1)
        return;
    _newRotation = RotationFromEuler({0, GetAngleFromDirection(direction), 0});
    _isRotate = true;
}

void MovementController::SetDirectionImmediate(int direction)
{
    if (direction == -1)
        return;
    Owner()->SetWorldRotation(RotationFromEuler({0, GetAngleFromDirection(direction), 0}));
}

float MovementController::GetCurrentSpeed() const
{
    return IsMoving && !animationTrigger ? _currentSpeed : 0;
}

void MovementController::RemoveCharacter()
{
    // Only this walker's own registration goes through the registry; a namesake stays in the town.
    const Ref<GameController> game = GameController::Instance();
    if (game && character && game->GetCharacterByName(character->characterName) == character) {
        game->RemoveCharacterFromScene(character->characterName);
        return;
    }
    Destroy(Owner());
}
