#pragma once

#include "core/MonoSingleton.h"
#include "core/pools/TesselPool.h"

/// The scene's home for `TesselPool`s. The board has a pool manager of its own, in its own namespace.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    static engine::Ref<PoolManager> GetInstance() { return CreateInstance(false); }

    /// The manager has no pools of its own to fill.
    void Precache() {}

    template <class T>
    void InitPool(const std::string& poolName, typename TesselPool<T>::Generator generator,
                  std::shared_ptr<TesselPool<T>>& targetPool, bool activePool)
    {
        targetPool = std::make_shared<TesselPool<T>>(std::move(generator),
                                                     engine::SceneObject::Create(poolName, Owner()), activePool);
    }
};
