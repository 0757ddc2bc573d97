/*
 * Keeps one pool per group name in `_poolList`. The groups of `pooled` are added when the
 * component is created, and others on the first request that finds a usable template of that name.
 * Popping, pushing and asking for a group all look it up through PoolOf, so even a query or a
 * return can add a group. Destruction clears each pool and then drops the map.
 */
#include "match3/specials/effects/pool/PoolManager.h"

#include "engine/reflect/Describe.h"
#include "match3/board/content/ChipIndexDataBase.h"
#include "match3/specials/effects/EffectArt.h"
#include "match3/specials/effects/pool/PrefabCreator.h"

namespace Match3Engine::ObjectPool {

using Core::ObjectPool::Pool;

ENGINE_TYPE_NAMED(PoolManager, Component, "EffectPool");

void PoolManager::Describe(TypeBuilder<PoolManager>& type)
{
    ENGINE_FIELDS(type, pooled, templates);
}

void PoolManager::OnCreate()
{
    for (const Ref<SceneObject>& prototype : pooled)
        AddGroup(prototype->Name(), prototype);
}

void PoolManager::OnStart()
{
    // The level scene starts behind the loading screen: the art of its effects is painted while it goes, not in a
    // combo.
    StartRoutine(EffectArt::PrepareForBoard());
}

void PoolManager::OnDestroy()
{
    for (auto& [group, pool] : _poolList)
        pool.Clear();
    _poolList.clear();
}

Pool& PoolManager::AddGroup(const std::string& group, Ref<SceneObject> prototype)
{
    // With a name that is already known, try_emplace leaves the pool as it is, so the first
    // prototype of that name wins. The returned reference stays valid while further groups are
    // added, because std::map does not move its elements.
    return _poolList.try_emplace(group, std::make_shared<PrefabCreator>(prototype, group)).first->second;
}

Pool* PoolManager::PoolOf(const std::string& group)
{
    if (const auto known = _poolList.find(group); known != _poolList.end())
        return &known->second;
    const Ref<SceneObject> prototype = templates ? templates->getMouldByName(group) : nullptr;
    // A template without an IPoolObject adds nothing, so its name is looked up again at the next
    // request.
    return prototype && prototype->GetComponent<IPoolObject>() ? &AddGroup(group, prototype) : nullptr;
}

Ref<IPoolObject> PoolManager::Pop(const std::string& group, const Memento::IMemento& state)
{
    if (Pool* pool = PoolOf(group))
        return pool->Pop(state);
    engine::LogError("The effect pool has no group \"{}\"", group);
    return nullptr;
}

void PoolManager::Push(const std::string& group, Ref<IPoolObject> item)
{
    if (!item)
        return;
    if (Pool* pool = PoolOf(group))
        pool->Push(item);
    else
        item->Destroy();
}

} // namespace Match3Engine::ObjectPool
