#pragma once

#include "core/Basics.h"

/// A UI element that can be used again.
class IPoolableObject {
public:
    /// It goes back to its pool.
    virtual void Reset() = 0;
    /// It has just been made for a pool.
    virtual void InitPool() = 0;

protected:
    ~IPoolableObject() = default;
};

/// An element that shows one item of data. Register a kind with `ENGINE_TYPE(Kind, Component)`.
template <class T>
class UIObject : public Component, public IPoolableObject {
public:
    const T& Origin() const { return _origin; }
    void SetOrigin(T origin)
    {
        _origin = std::move(origin);
        OnOriginSet();
    }

    void InitPool() override {}
    void Reset() override { _origin = T(); }

protected:
    /// Fills the element's views.
    virtual void OnOriginSet() {}

    T _origin{};
};
