#pragma once

#include "core/Basics.h"
#include "town/characters/waypoints/IWaypoint.h"

#include <string>
#include <vector>

class BaseCharacter;
class CharacterAnimatorController;
class WaypointPathfinder;

namespace engine {
class Renderer;
}

/// The walking of a town walker: it asks its waypoint graph for a path to a point, keeps to the right of the line,
/// rounds the corners and walks the path a frame at a time, turning smoothly, playing the animations of the waypoints
/// it passes, and at the end turns to a facing or leaves the town.
class MovementController : public Component {
public:
    /// Lets a walker hurry while it is out of sight.
    struct ExtraSpeedMovement {
        static void Describe(TypeBuilder<ExtraSpeedMovement>& type);

        /// When used: whether every listed renderer is on screen.
        void Update();
        /// `speed`, or `speedMultiply` times that while a listed renderer is out of sight.
        float GetSpeed(float speed) const;

        bool useExtraSpeedMovement = false;
        bool active = false;
        float speedMultiply = 5;
        std::vector<Ref<engine::Renderer>> renderers;
    };

    static constexpr char FORWARD[] = "forward";

    static void Describe(TypeBuilder<MovementController>& type);

    /// The yaw of a facing, in degrees: 0 to 7 go round from 180 in steps of 45; other values give 0.
    static float GetAngleFromDirection(int direction);

    /// Walks to a world point; afterwards faces `directionAfter` (-1 keeps the facing), or leaves the town.
    void MoveToTarget(Vec3 target, float speed, int directionAfter, bool deleteObj);
    /// Walks to a named waypoint. Throws for a name the graph lacks.
    void MoveToTarget(const std::string& targetName, float speed, int directionAfter, bool deleteObj);
    /// Asks the graph for a path into `Path`; the outcome is known when this returns.
    void FindPath(Vec3 startPosition, Vec3 endPosition);
    /// Halts where it stands and frees its reservation; the rest of the path stays.
    void Stop();
    /// Drops the path, halts and frees its reservation.
    void ForceStop();
    void ResetMovement() { Path.clear(); }
    void SetIgnoreWaypoints(bool value) { ignoreLockedWaypoints = value; }
    /// Starts a smooth turn to a facing; -1 does nothing.
    void SetDirection(int direction);
    /// Turns to a facing at once; -1 does nothing.
    void SetDirectionImmediate(int direction);
    /// Zero while standing or playing a waypoint's animation.
    float GetCurrentSpeed() const;
    /// On its way: `IsMoving` at a speed. A walker halted by `Stop` keeps its path and reads `IsMoving` again from its
    /// next frame, at speed 0, while it stands still.
    bool IsWalking() const { return IsMoving && _currentSpeed > 0; }
    const std::string& GetLastTargetPointName() const { return _lastTargetPointName; }
    Ref<BaseCharacter> baseCharacter() const { return character; }
    /// Takes the walker out of the town: through the character registry when it is registered there.
    void RemoveCharacter();

    /// Hears the outcome of every path request while the walker is enabled.
    virtual void SetList(bool successful);
    /// Cuts the corners of the path.
    virtual void MakePathSmooth();
    /// One frame of walking along the path.
    virtual void MoveMethod();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// A path request failed.
    Event<> OnCantFindPath;
    /// The outcome of each path request.
    Event<bool> OnFindPath;
    ExtraSpeedMovement extraSpeedMovement;
    /// The points still to walk; the first is the current target. Searches fill this very list.
    WaypointPath Path;
    float moveSpeed = 5;
    float rotateSpeed = 5;
    bool IsMoving = false;
    Asset<WaypointPathfinder> pathfinder;
    bool ignoreLockedWaypoints = false;
    /// How far to the right of the line it walks.
    float offset = 0.2f;
    /// Corner-cutting passes beyond the first.
    int smoothPathIterations = 1;
    Vec3 relativeOffset{0};
    /// The end of the current path, where its reservation lies.
    Vec3 lastPosition{0};
    /// Faces straight at the current target instead of swinging toward the next one.
    bool oldRotation = false;
    /// Stored for the scenes; the walking does not use it.
    int layerMask = 1024;
    /// Under this angle, in degrees, a turn is done.
    float delta = 0.005f;
    /// A waypoint animation that this walker started is under way.
    bool animationTrigger = false;

protected:
    void CalculateOffset();
    /// The end of a walk: a turn to the final facing, or the removal.
    void AgentStop();

    int _agentDirection = -1;
    float _currentSpeed = 0;
    bool _isRotate = false;
    Quat _newRotation{1, 0, 0, 0};
    bool _deleteAfter = false;
    float _deltarotationSpeed = 1;
    std::string _lastTargetPointName;
    Ref<BaseCharacter> character;
    Ref<CharacterAnimatorController> animatorController;

private:
    /// True when the step is over.
    bool PlayWaypointAnimation();
    void Turn();
    static void RemoveAfterFrame(Ref<MovementController> walker);
};
