/*
 * Creates, clones, activates, starts, updates and destroys scene objects and their components.
 * Refresh is the centre: it compares what a component should be with its hook state and runs the
 * hooks that are due, so callers change flags or links first and refresh after. Newly live
 * components wait for RunStarts, which enters them in the update lists. Destroyed ones become
 * tombstones, whose memory stays valid until FreeTombstones deletes them. Hooks can re-enter
 * nearly all of this, so state is set before a hook is called and lists are copied or walked by
 * index.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// The least age of a tombstone, by the game clock as well as the unscaled one.
constexpr double TombstoneSeconds = 60;

/// The components that get one kind of update, in creation order.
struct UpdateList {
    // Sorted by serial. Plain pointers suffice, because FreeTombstones takes destroyed components
    // out before deleting them.
    std::vector<Component*> components;
    // Enlisted since the last run. Kept apart so that a hook can enlist components while
    // `components` is walked.
    std::vector<Component*> joining;
};

struct Doomed {
    ObjectRef object;
    double dueTime;
};

struct Tombstone {
    Object* object;
    double gameTime;
    double realTime;
};

[[clang::no_destroy]] std::vector<Ref<SceneObject>> roots;
// Live components whose OnStart hasn't run. One that was switched off and on again can stand here
// twice.
[[clang::no_destroy]] std::vector<Ref<Component>> awaitingStart;
/// Of the scene that is held back: the top objects that have not started, and the components that wait for them.
[[clang::no_destroy]] std::vector<Ref<SceneObject>> heldRoots;
[[clang::no_destroy]] std::vector<Ref<Component>> heldStarts;
[[clang::no_destroy]] UpdateList updateLists[3];
[[clang::no_destroy]] std::vector<Doomed> doomed;
[[clang::no_destroy]] std::vector<Tombstone> tombstones;

void RunHook(Component& component, void (Component::*hook)())
{
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        // Remains instead of a plain access, since the hook may have destroyed the owner.
        const auto* owner = static_cast<const SceneObject*>(component.Owner().Remains());
        ReportError(fmt::format("{} (in a hook of {} on \"{}\")", error.what(), component.Type().Name(),
                                owner ? owner->Path() : ""));
    }
}

void CollectTree(SceneObject& object, std::vector<SceneObject*>& objects)
{
    // Parents come before their children; DestroyTree walks the result backwards to get leaves
    // first.
    objects.push_back(&object);
    for (const Ref<SceneObject>& child : object.ChildList())
        CollectTree(*child, objects);
}

void AddTombstone(Object& object)
{
    tombstones.push_back({&object, Time::Now(), Time::UnscaledNow()});
}

} // namespace

std::vector<Ref<SceneObject>>& Lifecycle::Roots()
{
    return roots;
}

int Lifecycle::SceneOf(const SceneObject& object)
{
    // Only the scene stored in the top object counts.
    return object.parent ? SceneOf(*object.parent) : object.scene;
}
void Lifecycle::SetScene(SceneObject& root, int scene)
{
    root.scene = scene;
}

SceneObject& Lifecycle::NewObject(std::string name, SceneObject* parent)
{
    auto& object = *new SceneObject;
    object.name = std::move(name);
    // A dormant top object is inactive and not among the roots, so nothing runs on it until Link
    // gives it a scene or parent.
    object.scene = DormantScene;
    object.parent = parent;
    if (parent)
        parent->children.emplace_back(&object);
    return object;
}

Component& Lifecycle::Attach(SceneObject& object, const TypeInfo& type)
{
    // An object has one placement, which another of its components may have added already.
    if (auto* placement = dynamic_cast<Component*>(object.placement); placement && &placement->Type() == &type)
        return *placement;
    if (!type.traits.createComponent)
        throw Error("{} is not a component that can be made", type.Name());
    Component& component = *type.traits.createComponent();
    component.objectType = &type;
    component.ownerObject = &object;
    object.components.emplace_back(&component);
    // Runs last, when the hook can already reach the type and the owner.
    RunHook(component, &Component::OnAttached);
    return component;
}

void Lifecycle::CloneTree(const SceneObject& source, SceneObject& clone, RefMap& map,
                          std::vector<std::pair<Component*, Component*>>& pairs)
{
    // This pass only creates and records the counterparts. Fields are copied once the map is
    // complete, so a reference to a part further on in the tree is remapped too.
    map.Add(ObjectRef(&source), ObjectRef(&clone));
    clone.tag = source.tag;
    clone.layer = source.layer;
    clone.activeSelf = source.activeSelf;
    clone.localPosition = source.localPosition;
    clone.localRotation = source.localRotation;
    clone.localScale = source.localScale;
    for (const Ref<Component>& component : source.components) {
        Component& copy = Attach(clone, component->Type());
        copy.hookState.enabled = component->IsEnabled();
        map.Add(component, ObjectRef(&copy));
        pairs.emplace_back(&*component, &copy);
    }
    for (const Ref<SceneObject>& child : source.children)
        CloneTree(*child, NewObject(child->name, &clone), map, pairs);
}

SceneObject& Lifecycle::Clone(const SceneObject& source, RefMap& map)
{
    SceneObject& clone = NewObject(source.name, nullptr);
    std::vector<std::pair<Component*, Component*>> pairs;
    CloneTree(source, clone, map, pairs);
    // The cast to `void*` yields the address of the complete object, whatever its base classes, as
    // the untyped Copy needs.
    for (const auto& [from, to] : pairs)
        from->Type().Copy(dynamic_cast<void*>(to), dynamic_cast<void*>(from), map);
    return clone;
}

void Lifecycle::FinishFields(SceneObject& root)
{
    // By index, since a hook may attach further components; those are visited as well.
    for (size_t i = 0; i < root.components.size(); ++i)
        RunHook(*root.components[i], &Component::OnFieldsChanged);
    if (root.placement)
        root.placement->OnParentChanged(Keep::Local);
    for (size_t i = 0; i < root.children.size(); ++i)
        FinishFields(*root.children[i]);
}

void Lifecycle::Unlink(SceneObject& object)
{
    // A dormant object without a parent stands in no list. The removal comes before `parent` is
    // cleared, while the object still belongs to its old siblings.
    if (object.parent || object.scene != DormantScene)
        std::erase(object.Siblings(), Ref(&object));
    object.parent = nullptr;
    object.InvalidateWorld();
    ++treeVersion;
}

void Lifecycle::Link(SceneObject& object, SceneObject* parent, int scene)
{
    // Changes the place only. The caller refreshes the tree afterwards if its activity may differ.
    Unlink(object);
    object.parent = parent;
    object.scene = scene;
    if (parent || scene != DormantScene)
        object.Siblings().emplace_back(&object);
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Ref<Component>>& changed)
{
    // An object with `activeSelf` set under an inactive parent is inactive; switching the parent
    // on activates both.
    const bool active =
        object.activeSelf && !object.dying && (object.parent ? object.parent->active : object.scene != DormantScene);
    // Children depend on this flag alone from above, so without a change here there is nothing to
    // pass down.
    if (active == object.active)
        return;
    object.active = active;
    ++treeVersion;
    changed.insert(changed.end(), object.components.begin(), object.components.end());
    for (const Ref<SceneObject>& child : object.children)
        UpdateActivity(*child, changed);
}

void Lifecycle::Refresh(std::span<const Ref<SceneObject>> trees)
{
    // All flags first, so that a hook already sees the objects after it as active.
    std::vector<Ref<Component>> changed;
    for (const Ref<SceneObject>& tree : trees)
        UpdateActivity(*tree, changed);
    // Earlier hooks may have destroyed a component, and Refresh reads the current flags, so a
    // change undone meanwhile runs no hook.
    for (const Ref<Component>& component : changed)
        if (component)
            Refresh(*component);
}

void Lifecycle::Refresh(SceneObject& tree)
{
    Refresh(std::array{Ref(&tree)});
}

void Lifecycle::Refresh(Component& component)
{
    Component::HookState& state = component.hookState;
    // Asked anew at each step, because OnCreate may deactivate or destroy its own object.
    const auto isActive = [&] { return component.ownerObject->active && !component.dying; };
    if (isActive() && !std::exchange(state.created, true))
        RunHook(component, &Component::OnCreate);
    // Depends on activity, not on `enabled`: disabling a component leaves its routines running.
    if (!isActive() && std::exchange(state.hasRoutines, false))
        Scheduler::Stop(component, {});

    const bool live = isActive() && state.enabled;
    // The new state is stored before the hook, so a nested Refresh doesn't run the same hook
    // again.
    if (std::exchange(state.live, live) == live)
        return;
    // OnStart comes once; a component that has had it returns directly to the update lists.
    if (live && state.started)
        Enlist(component);
    else if (live)
        awaitingStart.emplace_back(&component);
    RunHook(component, live ? &Component::OnEnable : &Component::OnDisable);
}

RoutineHandle Lifecycle::StartRoutine(Component& host, Routine routine, std::string_view name)
{
    if (host.dying || !host.ownerObject->active) {
        LogError("A routine of {} was not started: \"{}\" is inactive", host.Type().Name(), host.Name());
        return {};
    }
    // Set first, since the routine's first step runs inside Start and may deactivate the object,
    // which must then stop it.
    host.hookState.hasRoutines = true;
    return Scheduler::Start(host, std::move(routine), name);
}

void Lifecycle::Enlist(Component& component)
{
    const TypeInfo::Traits& traits = component.Type().traits;
    const bool wanted[] = {traits.hasFixedUpdate, traits.hasUpdate, traits.hasLateUpdate};
    for (const UpdateKind kind : {Fixed, Normal, Late})
        if (wanted[kind] && !std::exchange(component.hookState.listed[kind], true))
            updateLists[kind].joining.push_back(&component);
}

void Lifecycle::RunStarts()
{
    // OnStart may create more components; they are started in further rounds before this returns.
    while (!awaitingStart.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(awaitingStart, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->Serial(); });
        for (const Ref<Component>& component : batch) {
            // Drops those disabled meanwhile, which Refresh queues again when they return, and the
            // second entry of one that stands here twice.
            if (!component->hookState.live || component->hookState.started)
                continue;
            if (IsStartHeld(*component)) {
                heldStarts.push_back(component);
                continue;
            }
            component->hookState.started = true;
            Enlist(*component);
            RunHook(*component, &Component::OnStart);
        }
    }
}

void Lifecycle::RunUpdates(UpdateKind kind)
{
    auto& [components, joining] = updateLists[kind];
    if (!joining.empty()) {
        std::ranges::sort(joining, {}, &Object::serial);
        const auto joined = components.insert(components.end(), joining.begin(), joining.end());
        // With 2 and 7 listed and 9 and 4 joining, the order becomes 2, 4, 7, 9. Both ranges must
        // be sorted for this.
        std::ranges::inplace_merge(components, joined, {}, &Object::serial);
        joining.clear();
    }
    constexpr void (Component::* Hooks[])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    for (Component* component : components)
        if (component->hookState.live && !IsUpdateHeld(*component))
            RunHook(*component, Hooks[kind]);
    // Components leave here, not when they are disabled, so the loop above never loses its place.
    // The assignment keeps `listed` in step, which lets Enlist add them again.
    std::erase_if(components, [&](Component* component) {
        return !(component->hookState.listed[kind] = component->hookState.live);
    });
}

bool Lifecycle::IsStartHeld(const Component& component)
{
    if (heldRoots.empty())
        return false;
    const Ref<SceneObject> root = component.ownerObject->Root();
    return std::ranges::find(heldRoots, root) != heldRoots.end();
}

bool Lifecycle::IsUpdateHeld(const Component& component)
{
    // Updates are held for the whole scene until ReleaseScene, whereas starts are let go root by
    // root.
    return heldScene != NoScene && SceneOf(*component.ownerObject) == heldScene;
}

void Lifecycle::HoldScene(int scene, std::vector<Ref<SceneObject>> roots)
{
    heldScene = scene;
    heldRoots = std::move(roots);
}

void Lifecycle::StartRoot(const Ref<SceneObject>& root)
{
    // The root must leave this list before RunStarts, or its components would be held again.
    std::erase(heldRoots, root);
    std::erase(heldRoots, nullptr);
    // What waits for other roots goes back to waiting.
    awaitingStart.insert(awaitingStart.end(), heldStarts.begin(), heldStarts.end());
    heldStarts.clear();
    RunStarts();
}

void Lifecycle::ReleaseScene()
{
    // Starts nothing itself; the components wait for the next RunStarts.
    heldScene = NoScene;
    heldRoots.clear();
    awaitingStart.insert(awaitingStart.end(), heldStarts.begin(), heldStarts.end());
    heldStarts.clear();
}

void Lifecycle::DestroyLater(ObjectRef object, float delay)
{
    // Measured in game time. With delay 0 the object is due at the next DestroyDue.
    if (object)
        doomed.push_back({object, Time::Now() + delay - Time::Tolerance});
}

void Lifecycle::DestroyDue()
{
    // By index, since destroy hooks may doom more objects.
    for (size_t i = 0; i < doomed.size(); ++i)
        if (doomed[i].dueTime <= Time::Now())
            DestroyImmediately(doomed[i].object);
    // Also drops entries whose object was destroyed in some other way before its time.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Lifecycle::DestroyNow(Object& object)
{
    // A hook may destroy its own object again while the destruction is under way.
    if (object.dying)
        return;
    auto* tree = dynamic_cast<SceneObject*>(&object);
    tree ? DestroyTree(*tree) : DestroyComponent(static_cast<Component&>(object));
}

void Lifecycle::RunDestroyHook(Component& component)
{
    // Makes Refresh see the component as inactive, so its routines stop and OnDisable runs before
    // OnDestroy. `destroyed` is still unset, so references hold during both.
    component.dying = true;
    Refresh(component);
    if (std::exchange(component.hookState.created, false))
        RunHook(component, &Component::OnDestroy);
}

void Lifecycle::DestroyComponent(Component& component)
{
    RunDestroyHook(component);
    // Its hooks may have destroyed the owner and this component with it. A second tombstone would
    // delete it twice.
    if (std::exchange(component.destroyed, true))
        return;
    SceneObject& owner = *component.ownerObject;
    if (dynamic_cast<Placement*>(&component) == owner.placement)
        owner.placement = nullptr;
    std::erase(owner.components, Ref(&component));
    AddTombstone(component);
    ++treeVersion;
}

void Lifecycle::DestroyTree(SceneObject& root)
{
    // Deactivates the whole tree, so every OnDisable in it comes before the first OnDestroy.
    root.dying = true;
    Refresh(root);

    std::vector<SceneObject*> objects;
    CollectTree(root, objects);
    for (SceneObject* object : objects) {
        // A hook may have moved part of the tree to safety.
        if (!object->IsInside(&root))
            continue;
        object->dying = true;
        // A copy, since OnDestroy may add or remove components.
        for (const Ref<Component>& component : std::vector(object->components))
            RunDestroyHook(*component);
    }

    // Collected again, because the hooks may have moved, added or destroyed parts.
    objects.clear();
    CollectTree(root, objects);
    // Leaves first: each tombstone stands alone, at the place it had in the world.
    for (SceneObject* object : std::views::reverse(objects)) {
        // Holds for the root if a hook destroyed one of its ancestors.
        if (std::exchange(object->destroyed, true))
            continue;
        object->dying = true;
        // Without a parent, local values are world values. A child at x = 1 under an unrotated,
        // unscaled parent at x = 5 is left at 6. This must be read before Link cuts the parent
        // off.
        object->localPosition = object->WorldPosition();
        object->localRotation = object->WorldRotation();
        object->localScale = object->WorldScale();
        object->placement = nullptr;
        Link(*object, nullptr, DormantScene);
        AddTombstone(*object);
        // The components stay in the object's list, where IsPinned looks for pins on its other
        // parts.
        for (const Ref<Component>& component : object->components) {
            component->dying = component->destroyed = true;
            AddTombstone(*component);
        }
    }
}

bool Lifecycle::IsPinned(const Object& object)
{
    const auto* component = dynamic_cast<const Component*>(&object);
    const auto* owner = static_cast<const SceneObject*>(component ? component->ownerObject.Remains() : &object);
    if (object.pinCount > 0 || !owner || !owner->destroyed)
        return object.pinCount > 0;
    // A destroyed object and its components are kept or freed together: a pin on one component
    // also keeps the owner and the other components it can reach.
    return owner->pinCount > 0 ||
           std::ranges::any_of(owner->components, [](const Ref<Component>& part) { return part->pinCount > 0; });
}

void Lifecycle::FreeTombstones(bool all)
{
    const auto freed = std::ranges::stable_partition(tombstones, [&](const Tombstone& tombstone) {
        // The smaller age counts. After 90 unscaled seconds at scale 0 the game age is still 0,
        // and the tombstone stays.
        const double age = std::min(Time::Now() - tombstone.gameTime, Time::UnscaledNow() - tombstone.realTime);
        return !all && (age < TombstoneSeconds || IsPinned(*tombstone.object));
    });
    const std::vector<Tombstone> batch(freed.begin(), freed.end());
    // Taken out before the deletion, so destructors find no entry for an object that is going.
    tombstones.erase(freed.begin(), freed.end());

    for (const UpdateKind kind : {Fixed, Normal, Late})
        for (auto* list : {&updateLists[kind].components, &updateLists[kind].joining})
            std::erase_if(*list, std::mem_fn(&Object::destroyed));
    for (const Tombstone& tombstone : batch)
        delete tombstone.object;
    releaseWanted = false;
}

} // namespace engine
