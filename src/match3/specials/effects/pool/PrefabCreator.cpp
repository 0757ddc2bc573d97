/*
 * Makes each pool item by copying the prototype, naming the copy after its group and returning its
 * IPoolObject.
 */
#include "match3/specials/effects/pool/PrefabCreator.h"

namespace Match3Engine::ObjectPool {

Ref<Core::ObjectPool::IPoolObject> PrefabCreator::Create()
{
    const Ref<SceneObject> copy = engine::Instantiate(_prototype);
    copy->SetName(group);
    return copy->GetComponent<Core::ObjectPool::IPoolObject>();
}

} // namespace Match3Engine::ObjectPool
