#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

/// The untyped part of `Ref<T>`.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(const Object* object);

    /// True while the object exists and has not been destroyed.
    explicit operator bool() const { return Live() != nullptr; }
    /// True once assigned, also after the object's destruction.
    bool IsSet() const { return index != 0; }

    /// The object, or null when empty or destroyed.
    Object* Live() const;
    /// The object or its tombstone, or null when empty or released.
    Object* Remains() const;
    /// The object or its tombstone; throws when empty or released.
    Object& Require() const;

    /// Identity. Two references to the same destroyed object are still equal.
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
    /// Unique for the whole run, but says nothing about creation order.
    std::uint64_t Key() const { return std::uint64_t(generation) << 32 | index; }

private:
    friend class Object;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// How game code holds a scene object or a component. It is a plain value, and `T` may be incomplete or an interface.
///
/// It tests false once the object is destroyed. `->` still reaches the destroyed object's fields (its tombstone), and
/// throws only when the reference is empty or the tombstone has been released (see `ReleaseTombstones`).
template <class T>
class Ref : public ObjectRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, const T*>
    Ref(U* object) : ObjectRef(ToObject(object))
    {
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : ObjectRef(other)
    {
    }

    /// For code that has already checked the object's type.
    static Ref Unchecked(ObjectRef reference)
    {
        Ref typed;
        static_cast<ObjectRef&>(typed) = reference;
        return typed;
    }

    T* operator->() const { return FromObject(&Require()); }
    T& operator*() const { return *operator->(); }
    /// Null when empty or destroyed. Don't keep the pointer.
    T* Get() const { return FromObject(Live()); }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Remains()) ? Ref<U>::Unchecked(*this) : Ref<U>();
    }
    template <class U>
    bool Is() const
    {
        return dynamic_cast<U*>(Live()) != nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Key() == other.Key();
    }
    template <class U>
    bool operator==(U* object) const
    {
        return Key() == ObjectRef(ToObject(object)).Key();
    }
    bool operator==(std::nullptr_t) const { return !Live(); }

private:
    template <class U>
    static const Object* ToObject(U* object)
    {
        if constexpr (std::is_convertible_v<U*, const Object*>)
            return object;
        else
            return dynamic_cast<const Object*>(object);
    }

    static T* FromObject(Object* object)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(object);
        else
            return dynamic_cast<T*>(object);
    }
};

template <class T>
Ref(T*) -> Ref<std::remove_const_t<T>>;

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& reference) const { return reference.Key(); }
};
