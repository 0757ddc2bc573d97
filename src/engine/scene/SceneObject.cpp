/*
 * Implements the tree of scene objects: lookup by path, tag and type, moves within the tree,
 * transforms and messages. Local position, rotation and scale are what is stored; the world matrix
 * is a cache that the setters invalidate down the subtree and `WorldMatrix` refills on the next
 * read. Changes of parent, activity or components are made first and then passed to
 * `Lifecycle::Refresh`, so that hooks see the finished state.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// A collapsed axis cannot be inverted; everything on it is at 0.
Vec3 DivideOrZero(Vec3 value, Vec3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

// Visits parents before children and skips the whole subtree of an inactive object. It walks the
// lists themselves, so `visit` must not add, remove or reorder objects.
void VisitActive(const std::vector<Ref<SceneObject>>& objects, const std::function<void(SceneObject&)>& visit)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object->IsActive()) {
            visit(*object);
            VisitActive(object->ChildList(), visit);
        }
    }
}

} // namespace

ENGINE_TYPE(SceneObject, void);

void SceneObject::Describe(TypeBuilder<SceneObject>& type)
{
    ENGINE_FIELDS(type, name, tag, layer);
    type.Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Property("euler", &SceneObject::LocalEuler, &SceneObject::SetLocalEuler)
        .Alias("rotation", &SceneObject::LocalAngle, &SceneObject::SetLocalAngle);
    ENGINE_METHODS(type, SetActive);
}

SceneObject::SceneObject()
{
    objectType = &TypeOf<SceneObject>();
}

// A destroyed or empty `parent` becomes null here, and the object then goes to the top of the
// active scene.
Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent)
{
    SceneObject& object = Lifecycle::NewObject(std::move(name), nullptr);
    Lifecycle::Link(object, parent.Get(), Lifecycle::activeScene);
    Lifecycle::Refresh(object);
    return &object;
}

std::vector<Ref<SceneObject>> SceneObject::Roots()
{
    return Lifecycle::Roots();
}

// The first name may match any active object, not just a top one. For "Menu/Play", `Find` gets
// "/Play" on an object named "Menu", skips the empty piece before the slash and looks for "Play".
// A "Menu" without an active "Play" is passed over for the next.
Ref<SceneObject> SceneObject::FindInScenes(std::string_view path)
{
    const std::string_view first = path.substr(0, path.find('/'));
    Ref<SceneObject> found;
    VisitActive(Lifecycle::Roots(), [&](SceneObject& object) {
        if (!found && object.name == first)
            if (const Ref<SceneObject> match = object.Find(path.substr(first.size())); match && match->active)
                found = match;
    });
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindWithTag(std::string_view tag)
{
    std::vector<Ref<SceneObject>> found;
    VisitActive(Lifecycle::Roots(), [&](SceneObject& object) {
        if (object.tag == tag)
            found.emplace_back(&object);
    });
    return found;
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value)
{
    if (std::exchange(activeSelf, value) != value)
        Lifecycle::Refresh(*this);
}

bool SceneObject::IsTemplate() const
{
    return !destroyed && Lifecycle::SceneOf(*this) == Lifecycle::DormantScene;
}

// A destroyed `newParent` counts as none, so the object moves to the top of its own scene.
void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep)
{
    if (dying || newParent.Get() == parent)
        return;
    if (newParent && newParent->IsInside(this))
        throw Error("\"{}\" cannot become a child of itself", Path());

    // Read before `Link`, since these follow the current parent chain.
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    Lifecycle::Link(*this, newParent.Get(), Lifecycle::SceneOf(*this));
    if (keep == Keep::World) {
        // The new local values undo the new parent's: a world scale of 6 under a parent scale of 3
        // is stored as 2. Position and scale are written directly; `SetWorldRotation` after them
        // invalidates the matrix for all three.
        localPosition = parent ? parent->WorldToLocal(position) : position;
        localScale = parent ? DivideOrZero(scale, parent->WorldScale()) : scale;
        SetWorldRotation(rotation);
    }
    if (placement)
        placement->OnParentChanged(keep);
    Lifecycle::Refresh(*this);
}

Ref<SceneObject> SceneObject::Root() const
{
    return parent ? parent->Root() : this;
}

bool SceneObject::IsInside(Ref<SceneObject> ancestor) const
{
    return ancestor == this || (parent && parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw Error("\"{}\" has no child {}", Path(), index);
    return children[index];
}

// Takes the path apart from the left: "A/B" gives "A" and leaves "B". Inactive children count as
// well. Only the first child of a matching name is followed, so a second "A" is not tried when the
// first has no "B".
Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    if (path.empty())
        return this;
    const std::string_view first = path.substr(0, path.find('/'));
    // The last piece has no slash after it; without the limit, `substr` would start beyond the end
    // and throw.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first.empty() || first == ".")
        return Find(rest);
    if (first == "..")
        return parent ? parent->Find(rest) : nullptr;
    for (const Ref<SceneObject>& child : children)
        if (child->name == first)
            return child->Find(rest);
    return {};
}

// Searches level by level, so the match nearest to this object wins; the object itself is not
// tested. The loop goes by index because `insert` may move the queue's storage.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const
{
    std::vector<Ref<SceneObject>> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        const SceneObject& object = *queue[i];
        if (object.name == descendantName)
            return &object;
        queue.insert(queue.end(), object.children.begin(), object.children.end());
    }
    return {};
}

void SceneObject::DestroyChildren()
{
    for (const Ref<SceneObject>& child : children)
        Destroy(child);
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const
{
    return parent ? parent->children : Lifecycle::Roots();
}

int SceneObject::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), Ref(this)) - Siblings().begin());
}

// `index` counts the siblings without this object, as it is taken out first: with A, B, C, moving
// A to 1 gives B, A, C. Values out of range go to the nearest end, which `SetAsLastSibling` uses.
void SceneObject::SetSiblingIndex(int index)
{
    std::vector<Ref<SceneObject>>& siblings = Siblings();
    if (std::erase(siblings, Ref(this)) > 0)
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    ++Lifecycle::treeVersion;
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}
std::uint64_t SceneObject::TreeVersion()
{
    return Lifecycle::treeVersion;
}

// Stops at an object that is already invalid, so repeated moves without a read between them don't
// walk the subtree again.
void SceneObject::InvalidateWorld()
{
    // A child's matrix is only ever valid while its parent's is.
    if (std::exchange(worldValid, false))
        for (const Ref<SceneObject>& child : children)
            child->InvalidateWorld();
}

void SceneObject::Place(Vec3 position)
{
    localPosition = position;
    InvalidateWorld();
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    Place(position);
    if (placement)
        placement->OnMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    localRotation = rotation;
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    localScale = scale;
    InvalidateWorld();
}

const Mat4& SceneObject::WorldMatrix() const
{
    if (!worldValid) {
        // Scaling the columns of the rotation matrix applies the scale before the rotation; the
        // position comes last. With scale 2, no rotation and position (5, 0, 0), the point (1, 0,
        // 0) goes to (7, 0, 0) in the parent.
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale[axis];
        local[3] = Vec4(localPosition, 1);
        world = parent ? parent->WorldMatrix() * local : local;
        worldValid = true;
    }
    return world;
}

Vec3 SceneObject::WorldPosition() const
{
    return Vec3(WorldMatrix()[3]);
}
void SceneObject::SetWorldPosition(Vec3 position)
{
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}
Quat SceneObject::WorldRotation() const
{
    return parent ? parent->WorldRotation() * localRotation : localRotation;
}
// The conjugate is the inverse only for a unit quaternion, so rotations must be kept normalized.
void SceneObject::SetWorldRotation(Quat rotation)
{
    SetLocalRotation(parent ? glm::conjugate(parent->WorldRotation()) * rotation : rotation);
}
Vec3 SceneObject::WorldScale() const
{
    return parent ? parent->WorldScale() * localScale : localScale;
}
Vec3 SceneObject::LocalToWorld(Vec3 point) const
{
    return Vec3(WorldMatrix() * Vec4(point, 1));
}

// Undoes the steps of `WorldMatrix` in reverse, outermost parent first: (7, 0, 0) less position 5,
// divided by scale 2, is (1, 0, 0) again. No matrix is inverted, so an axis with scale 0 gives 0
// instead of infinity.
Vec3 SceneObject::WorldToLocal(Vec3 point) const
{
    const Vec3 inParent = parent ? parent->WorldToLocal(point) : point;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type)
{
    if (destroyed)
        throw Error("{} cannot be added to the destroyed \"{}\"", type.Name(), name);
    Component& component = Lifecycle::Attach(*this, type);
    Lifecycle::Refresh(component);
    return &component;
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const
{
    for (const Ref<Component>& component : components)
        if (component->Type().Upcast(dynamic_cast<void*>(&*component), type))
            return component;
    return {};
}

ObjectRef SceneObject::FindComponent(const TypeFilter& filter) const
{
    for (const Ref<Component>& component : components)
        if (filter.Accepts(*component))
            return component;
    return {};
}

// Goes depth first, starting with this object, whose own activity is not tested. Unless inactive
// ones are included, a child that is switched off hides its whole subtree.
ObjectRef SceneObject::FindInChildren(const TypeFilter& filter, Inactive inactive) const
{
    ObjectRef found = FindComponent(filter);
    for (const Ref<SceneObject>& child : children)
        if (!found.IsSet() && (child->activeSelf || inactive == Inactive::Include))
            found = child->FindInChildren(filter, inactive);
    return found;
}

ObjectRef SceneObject::FindInParents(const TypeFilter& filter) const
{
    const ObjectRef found = FindComponent(filter);
    return found.IsSet() || !parent ? found : parent->FindInParents(filter);
}

void SceneObject::CollectInto(std::vector<ObjectRef>& found, const TypeFilter& filter, bool deep,
                              Inactive inactive) const
{
    for (const Ref<Component>& component : components)
        if (filter.Accepts(*component))
            found.push_back(component);
    for (const Ref<SceneObject>& child : children)
        if (deep && (child->activeSelf || inactive == Inactive::Include))
            child->CollectInto(found, filter, deep, inactive);
}

std::vector<ObjectRef> SceneObject::Collect(const SceneObject* object, const TypeFilter& filter, bool deep,
                                            Inactive inactive)
{
    std::vector<ObjectRef> found;
    if (object) {
        object->CollectInto(found, filter, deep, inactive);
        return found;
    }
    for (const Ref<SceneObject>& root : Lifecycle::Roots())
        if (root->active || inactive == Inactive::Include)
            root->CollectInto(found, filter, deep, inactive);
    return found;
}

bool SceneObject::SendMessage(std::string_view method, const std::any& argument)
{
    if (!active)
        return false;
    bool received = false;
    // A copy, since a receiver may add or remove components. One that was destroyed by an earlier
    // receiver tests false and is skipped.
    for (const Ref<Component>& component : std::vector(components)) {
        if (const MethodInfo* receiver = component ? component->Type().FindMethod(method) : nullptr) {
            received = true;
            Guarded([&] { receiver->call(*component, argument); });
        }
    }
    return received;
}

bool SceneObject::BroadcastMessage(std::string_view method, const std::any& argument)
{
    bool received = SendMessage(method, argument);
    // `|=` does not short-circuit, so the message still goes to the other children after one has
    // received it.
    for (const Ref<SceneObject>& child : Children())
        received |= child->BroadcastMessage(method, argument);
    return received;
}

} // namespace engine
