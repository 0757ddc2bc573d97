#pragma once

#include "engine/scene/Component.h"

/// A stack of clones of one template. It neither hides nor moves what it is given back.
template <class T>
class ObjectsPool {
public:
    ObjectsPool() = default;
    /// New clones are placed under `root`.
    explicit ObjectsPool(engine::Ref<T> source, engine::Ref<engine::SceneObject> root = {}) : source(source), root(root)
    {
    }

    engine::Ref<T> Pop()
    {
        if (pool.empty())
            AddObjectToPool();
        const engine::Ref<T> top = pool.back();
        pool.pop_back();
        return top;
    }

    void Push(engine::Ref<T> object) { pool.push_back(object); }
    void AddObjectToPool() { Push(engine::Instantiate(source, root ? root : nullptr)); }

private:
    engine::Ref<T> source;
    engine::Ref<engine::SceneObject> root;
    std::vector<engine::Ref<T>> pool;
};
