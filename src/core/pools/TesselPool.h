#pragma once

#include "core/pools/IPoolable.h"
#include "core/pools/Pool.h"
#include "engine/scene/Component.h"

#include <map>

/// Pools of `ITesselPoolable` components, one for each template name. An object's name tells where it belongs.
/// Objects keep a way back to the pool, so it is shared and stays in place; `PoolManager::InitPool` makes one.
template <class T>
class TesselPool : public std::enable_shared_from_this<TesselPool<T>> {
public:
    using Item = engine::Ref<T>;
    using Generator = std::function<Item(const std::string& name)>;

    /// An active pool switches its objects on and off; any other hides them under an inactive `parent`.
    TesselPool(Generator generator, engine::Ref<engine::SceneObject> parent, bool activePool)
        : objectGenerator(std::move(generator)), poolParent(parent), active(activePool)
    {
        if (!objectGenerator)
            throw std::invalid_argument("A pool needs a generator");
        poolParent->SetActive(active);
    }

    void Precache(const std::string& name, int count) { GroupOf(name).pool.Precache(count); }

    Item GetObject(const std::string& name)
    {
        const Item item = GroupOf(name).pool.GetObject();
        if (active)
            item->Owner()->SetActive(true);
        item->OnPoolExit();
        return item;
    }

    void PutObject(Item item)
    {
        Park(item);
        GroupOf(item->Name()).pool.PutObject(item);
        item->OnPoolEnter();
    }

    /// Destroys the waiting objects and the holders.
    void Clear()
    {
        for (const auto& [name, group] : groups) {
            for (const Item& item : group.pool.GetObjectReferences()) {
                if (item)
                    engine::Destroy(item->Owner());
            }
            engine::Destroy(group.holder);
        }
        groups.clear();
    }

private:
    struct Group {
        Pool<Item> pool;
        engine::Ref<engine::SceneObject> holder;
    };

    Group& GroupOf(const std::string& name)
    {
        if (!groups.contains(name))
            CreateNewPool(name);
        return groups.at(name);
    }

    void CreateNewPool(const std::string& name)
    {
        groups.emplace(name, Group{Pool<Item>([this, name] { return CreateNewObject(name); }),
                                   engine::SceneObject::Create("[Pool]" + name, poolParent)});
    }

    Item CreateNewObject(const std::string& name)
    {
        const Item item = objectGenerator(name);
        item->Owner()->SetName(name);
        Park(item);
        item->DespawnAction = [home = this->weak_from_this(), item] {
            if (const auto pool = home.lock())
                pool->PutObject(item);
        };
        return item;
    }

    void Park(Item item)
    {
        if (active)
            item->Owner()->SetActive(false);
        item->Owner()->SetParent(GroupOf(item->Name()).holder);
    }

    std::map<std::string, Group> groups;
    Generator objectGenerator;
    engine::Ref<engine::SceneObject> poolParent;
    bool active;
};
