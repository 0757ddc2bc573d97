#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace engine {

/// Makes, activates, updates and destroys objects, and so decides when their hooks run. Internal to the engine.
class Lifecycle {
public:
    enum UpdateKind { Fixed, Normal, Late };

    static constexpr int KeptScene = -1;
    /// Where templates lie, and clones until they are complete. Nothing in it is active.
    static constexpr int DormantScene = -2;
    static inline int activeScene = 0;
    static inline std::uint64_t treeVersion = 0;

    static std::vector<Ref<SceneObject>>& Roots();
    static int SceneOf(const SceneObject& object);
    static void SetScene(SceneObject& root, int scene);

    /// These build dormant objects, without hooks.
    static SceneObject& NewObject(std::string name, SceneObject* parent);
    static Component& Attach(SceneObject& object, const TypeInfo& type);
    static SceneObject& Clone(const SceneObject& source, RefMap& map);
    /// Tells a dormant tree that its fields are all set.
    static void FinishFields(SceneObject& root);

    /// Moves an object within the tree, or to the top of `scene` without a parent. Runs no hooks.
    static void Link(SceneObject& object, SceneObject* parent, int scene);
    /// Brings activity and hooks of whole trees up to date.
    static void Refresh(std::span<const Ref<SceneObject>> trees);
    static void Refresh(SceneObject& tree);
    static void Refresh(Component& component);
    static RoutineHandle StartRoutine(Component& host, Routine routine, std::string_view name);

    static void RunStarts();
    static void RunUpdates(UpdateKind kind);

    /// Holds back a scene that is being loaded over several frames: the start hooks of its top objects `roots` wait
    /// until each is let go with `StartRoot`, and none of its objects is updated before `ReleaseScene`.
    static void HoldScene(int scene, std::vector<Ref<SceneObject>> roots);
    /// Runs the start hooks of that top object's tree, and of whatever they make.
    static void StartRoot(const Ref<SceneObject>& root);
    static void ReleaseScene();
    static constexpr int NoScene = -3;
    static int HeldScene() { return heldScene; }

    static void DestroyLater(ObjectRef object, float delay);
    static void DestroyNow(Object& object);
    static void DestroyDue();
    static inline bool releaseWanted = false;
    /// With `all`, age and pins don't count.
    static void FreeTombstones(bool all);

private:
    static bool IsStartHeld(const Component& component);
    static bool IsUpdateHeld(const Component& component);

    static inline int heldScene = NoScene;

    static void Unlink(SceneObject& object);
    static void CloneTree(const SceneObject& source, SceneObject& clone, RefMap& map,
                          std::vector<std::pair<Component*, Component*>>& pairs);
    static void UpdateActivity(SceneObject& object, std::vector<Ref<Component>>& changed);
    static void Enlist(Component& component);
    static void DestroyTree(SceneObject& root);
    static void DestroyComponent(Component& component);
    static void RunDestroyHook(Component& component);
    static bool IsPinned(const Object& object);
};

} // namespace engine
