#pragma once

#include "core/Basics.h"

class UIMoveWindow;

/// Starts reward flights over the window "UIMoveWindow": copies of templates or given objects fly between points and
/// are destroyed where they land, and a reward box waits for a tap before its rewards stream to their target. The
/// window opens with the first flight and closes when the last one has landed.
class QuestAnimationManager {
public:
    /// Opens the window unless it is open or on its way.
    static void OpenWindow();

    static void MoveTemplateTo(Ref<SceneObject> prefab, Vec3 from, Vec3 to, float duration);
    static void MoveObjectTo(Ref<SceneObject> transform, Vec3 from, Vec3 to, float duration);
    /// `num` copies, each on its own curve through a point a little off the start; later copies are drawn behind
    /// earlier ones. `finshCallback` follows the last landing.
    static void MoveTemplateMultiple(Ref<SceneObject> prefab, Vec3 from, Vec3 to, float eachDuration, float interval,
                                     int num, Action finshCallback);
    /// `num` copies along one path.
    static void MoveTemplateMultiple(Ref<SceneObject> prefab, std::vector<Vec3> path, float eachDuration,
                                     float interval, int num);
    /// One copy of each template, in order.
    static void MoveTemplateMultiple(const std::vector<Ref<SceneObject>>& prefabs, Vec3 from, Vec3 to,
                                     float eachDuration, float interval, Action finshCallback);
    /// The template flies in and waits at `mid` for a tap; then it shrinks away and twenty copies stream to `end`.
    static void ReWard(Ref<SceneObject> prefab, Vec3 begin, Vec3 mid, Vec3 end);
    /// The same with a box, from which one copy of each reward streams to `end`.
    static void ReWard(Ref<SceneObject> boxPrefab, const std::vector<Ref<SceneObject>>& rewards, Vec3 begin, Vec3 mid,
                       Vec3 end);

    /// Flights started and not yet landed.
    static inline int moveCount = 0;

private:
    static Ref<UIMoveWindow> Window();
    static Ref<SceneObject> Spawn(const Ref<SceneObject>& prefab, Vec3 at, bool behind);
    static void Land(Ref<SceneObject> flown);
    static void ReWard(Ref<SceneObject> boxPrefab, Vec3 begin, Vec3 mid, std::function<void()> release);
};
