#pragma once

#include <functional>

/// Something that is told when it is put into a pool and taken out.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnPoolEnter() = 0;
    virtual void OnPoolExit() = 0;
};

/// A component that can live in a `TesselPool`.
class ITesselPoolable : public IPoolable {
public:
    /// Puts it back into the pool that made it.
    std::function<void()> DespawnAction;
};
