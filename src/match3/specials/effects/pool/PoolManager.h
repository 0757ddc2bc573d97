#pragma once

#include "match3/board/support/Pool.h"

#include <map>

namespace Match3Engine {
class ChipIndexDataBase;
}

namespace Match3Engine::ObjectPool {

using Core::ObjectPool::IPoolObject;

/// Hands out reusable effects by group name and takes them back. A group is a template of `pooled`, or any other
/// board template of that name with an `IPoolObject` on its root.
class PoolManager : public Component {
public:
    static void Describe(TypeBuilder<PoolManager>& type);

    /// Empty for an unknown group.
    Ref<IPoolObject> Pop(const std::string& group, const Memento::IMemento& state = Memento::DummyMemento());
    template <class T>
    Ref<T> Pop(const std::string& group, const Memento::IMemento& state = Memento::DummyMemento())
    {
        return Pop(group, state).As<T>();
    }
    /// An item of an unknown group is destroyed.
    void Push(const std::string& group, Ref<IPoolObject> item);
    bool HasGroup(const std::string& group) { return PoolOf(group) != nullptr; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Core::ObjectPool::Pool* PoolOf(const std::string& group);
    Core::ObjectPool::Pool& AddGroup(const std::string& group, Ref<SceneObject> prototype);

    std::vector<Ref<SceneObject>> pooled;
    /// Where the groups that are not listed come from.
    Asset<ChipIndexDataBase> templates;
    std::map<std::string, Core::ObjectPool::Pool> _poolList;
};

} // namespace Match3Engine::ObjectPool
