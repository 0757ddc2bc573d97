#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Object.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// What stays the same when an object gets a new parent.
enum class Keep { World, Local };
enum class Inactive { Skip, Include };

/// Lets one component (the UI rectangle) stay consistent with its object's place in the tree.
class Placement {
public:
    /// The local position was set by someone else than the placement.
    virtual void OnMoved() = 0;
    /// Also sent, with `Keep::Local`, from the top down once a template or a clone is complete.
    virtual void OnParentChanged(Keep keep) = 0;

protected:
    ~Placement() = default;
};

/// A node of the scene tree: a name, a transform, ordered children and ordered components.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// An empty, active object under `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name = "Object", Ref<SceneObject> parent = {});
    /// The objects at the top of all scenes.
    static std::vector<Ref<SceneObject>> Roots();
    /// The first active object of that name, or with that path of names, in any scene.
    static Ref<SceneObject> FindInScenes(std::string_view path);
    static std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are active. Never true inside a template.
    bool IsActive() const { return active; }
    /// Runs creation, enable and disable hooks at once. Deactivating ends the routines of the whole subtree.
    void SetActive(bool value);
    /// Whether it belongs to a loaded template, which is there to be read and instantiated.
    bool IsTemplate() const;

    Ref<SceneObject> Parent() const { return parent; }
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    Ref<SceneObject> Root() const;
    /// True for the object itself too.
    bool IsInside(Ref<SceneObject> ancestor) const;
    /// A snapshot, so the loop over it may change the tree.
    std::vector<Ref<SceneObject>> Children() const { return children; }
    /// The live list, for walks that change nothing.
    const std::vector<Ref<SceneObject>>& ChildList() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for an index out of range.
    Ref<SceneObject> Child(int index) const;
    /// The descendant at a path of names such as "Panel/Title", active or not; ".." is the parent.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The nearest descendant of that name, at any depth.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Rises whenever any object is re-parented, reordered, switched on or off, or destroyed.
    static std::uint64_t TreeVersion();

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    /// In degrees.
    Vec3 LocalEuler() const { return EulerOf(localRotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(RotationFromEuler(degrees)); }
    /// The turn about the view axis, anticlockwise in degrees.
    float LocalAngle() const { return LocalEuler().z; }
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;

    Placement* GetPlacement() const { return placement; }
    /// Call it from `Component::OnAttached`; it is dropped when that component is destroyed.
    void SetPlacement(Placement* value) { placement = value; }
    /// Sets the local position without telling the placement.
    void Place(Vec3 position);

    /// The creation hook runs inside this call, or at the first activation of an inactive object.
    template <class T>
    Ref<T> AddComponent()
    {
        return Ref<T>::Unchecked(AddComponent(TypeOf<T>()));
    }
    Ref<Component> AddComponent(const TypeInfo& type);
    const std::vector<Ref<Component>>& Components() const { return components; }

    /// `T` may be a base class or an interface. "In children" and "in parent" include the object itself.
    template <class T>
    Ref<T> GetComponent() const
    {
        return Ref<T>::Unchecked(FindComponent(TypeFilter::Of<T>()));
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;
    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Ref<T>::Unchecked(FindInChildren(TypeFilter::Of<T>(), inactive));
    }
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return Ref<T>::Unchecked(FindInParents(TypeFilter::Of<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return Typed<T>(Collect(this, TypeFilter::Of<T>(), false, Inactive::Include));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Typed<T>(Collect(this, TypeFilter::Of<T>(), true, inactive));
    }
    /// The components of that type in all scenes, in tree order.
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
    {
        return Typed<T>(Collect(nullptr, TypeFilter::Of<T>(), true, inactive));
    }
    template <class T>
    static Ref<T> FindFirst(Inactive inactive = Inactive::Skip)
    {
        const auto all = FindAll<T>(inactive);
        return all.empty() ? Ref<T>() : all.front();
    }
    ObjectRef FindComponent(const TypeFilter& filter) const;

    /// Calls the described method of that name on every component of this active object. False when none has it.
    bool SendMessage(std::string_view method, const std::any& argument = {});
    /// `SendMessage` to the whole subtree.
    bool BroadcastMessage(std::string_view method, const std::any& argument = {});

private:
    friend class Lifecycle;

    SceneObject();

    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<ObjectRef>& found)
    {
        std::vector<Ref<T>> typed;
        for (const ObjectRef& reference : found)
            typed.push_back(Ref<T>::Unchecked(reference));
        return typed;
    }

    /// A null `object` stands for all scenes.
    static std::vector<ObjectRef> Collect(const SceneObject* object, const TypeFilter& filter, bool deep,
                                          Inactive inactive);
    void CollectInto(std::vector<ObjectRef>& found, const TypeFilter& filter, bool deep, Inactive inactive) const;
    ObjectRef FindInChildren(const TypeFilter& filter, Inactive inactive) const;
    ObjectRef FindInParents(const TypeFilter& filter) const;
    std::vector<Ref<SceneObject>>& Siblings() const;
    void InvalidateWorld();

    std::string name;
    std::string tag;
    int layer = 0;
    /// Meaningful on roots only.
    int scene = 0;
    bool activeSelf = true;
    bool active = false;

    SceneObject* parent = nullptr;
    std::vector<Ref<SceneObject>> children;
    std::vector<Ref<Component>> components;
    Placement* placement = nullptr;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 world{1};
    mutable bool worldValid = false;
};

} // namespace engine
