#pragma once

#include "core/Basics.h"

#include <deque>

namespace Match3Engine::Memento {

class IMemento;

class IOriginator {
public:
    virtual ~IOriginator() = default;
    virtual std::shared_ptr<IMemento> GetState() = 0;
    virtual void SetState(const IMemento& state) = 0;
};

/// A saved state.
class IMemento {
public:
    virtual ~IMemento() = default;
    virtual void Restore(IOriginator& originator) const = 0;
};

/// The state of pooled objects that need none.
class DummyMemento : public IMemento {
public:
    void Restore(IOriginator&) const override {}
};

} // namespace Match3Engine::Memento

namespace Match3Engine::Core::ObjectPool {

/// Implemented by a component.
class IPoolObject : public Memento::IOriginator {
public:
    virtual void OnPoolEnter() = 0;
    virtual void OnPoolExit() = 0;
    virtual void Destroy() = 0;
};

class ICreator {
public:
    virtual ~ICreator() = default;
    virtual Ref<IPoolObject> Create() = 0;
};

class IPool {
public:
    virtual ~IPool() = default;
    virtual Ref<IPoolObject> Pop(const Memento::IMemento& state) = 0;
    virtual void Push(Ref<IPoolObject> item) = 0;

    template <class T>
    Ref<T> Pop(const Memento::IMemento& state)
    {
        return Pop(state).As<T>();
    }
};

/// A queue of idle objects, oldest first, that makes a new one when it runs dry.
class Pool : public IPool {
public:
    explicit Pool(std::shared_ptr<ICreator> creator) : creator(std::move(creator)) {}

    using IPool::Pop;
    Ref<IPoolObject> Pop(const Memento::IMemento& state) override;
    void Push(Ref<IPoolObject> item) override;
    void Clear();

private:
    std::shared_ptr<ICreator> creator;
    std::deque<Ref<IPoolObject>> itemList;
};

} // namespace Match3Engine::Core::ObjectPool
