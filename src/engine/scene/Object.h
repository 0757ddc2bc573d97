#pragma once

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {

class TypeInfo;

/// What a `Ref` can point to: a `SceneObject` or a `Component`. The engine owns them all.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsDestroyed() const { return destroyed; }
    /// Rises with each object made.
    std::uint64_t Serial() const { return serial; }
    const TypeInfo& Type() const { return *objectType; }

protected:
    Object();

private:
    friend class Lifecycle;
    friend class ObjectRef;
    friend class Pin;
    friend class SceneObject;

    ObjectRef identity;
    const TypeInfo* objectType = nullptr;
    std::uint64_t serial;
    int pinCount = 0;
    bool dying = false;
    bool destroyed = false;
};

/// Keeps the tombstone of an object, and of the scene object and components it belongs with, from being released.
class Pin {
public:
    Pin() = default;
    explicit Pin(ObjectRef object);
    Pin(const Pin& other) : Pin(other.object) {}
    Pin& operator=(Pin other);
    ~Pin();

private:
    ObjectRef object;
};

/// Destroys a scene object with its subtree, or one component, at the end of the frame or after `delay` game seconds.
/// An empty or destroyed reference is harmless.
void Destroy(ObjectRef object, float delay = 0);
void Destroy(const Object* object, float delay = 0);
void DestroyImmediately(ObjectRef object);

/// Frees, at the end of the frame, the tombstones that are not pinned and have been dead for a minute: longer than any
/// delayed call, tween or request that may have captured `this`. A member routine pins its object by itself.
/// Scene unloads call this; so should whatever rebuilds much without one.
void ReleaseTombstones();

/// The number of objects and components that exist, tombstones included.
size_t ObjectCount();

/// Tests objects for a class or interface, remembering the answer for each type.
class TypeFilter {
public:
    template <class T>
    static const TypeFilter& Of()
    {
        static const TypeFilter& filter =
            *new TypeFilter(typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; });
        return filter;
    }

    bool Accepts(Object& object) const;
    std::string Name() const;

private:
    TypeFilter(const std::type_info& type, bool (*test)(Object&)) : type(type), test(test) {}

    const std::type_info& type;
    bool (*test)(Object&);
    mutable std::vector<signed char> answers;
};

} // namespace engine
