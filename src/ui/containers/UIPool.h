/*
 * Moves elements between a list of free ones and a list of those in use. `Get` takes the free
 * element that came back last, or makes one if allowed, then places and shows it; `Destroy` hides
 * it, lists it as free and resets it. The lists sit behind a shared pointer, so what one copy of
 * the pool hands out another can take back.
 */
#pragma once

#include "ui/containers/UIObject.h"
#include "ui/windows/UIMainController.h"

/// Hands out UI elements `T`, which are `IPoolableObject`s, and takes them back. Copies share their elements.
template <class T>
class UIPool {
public:
    // Such a pool has no template, so `Get` logs an error and returns nothing.
    UIPool() = default;

    /// Free elements wait under `parentGameObjcet`, or without it in the window manager's pool container.
    UIPool(Ref<T> baseObject, Ref<SceneObject> baseParent, int startSize, Ref<SceneObject> parentGameObjcet = {})
        : lists(std::make_shared<Lists>()), _poolParent(parentGameObjcet), _baseTransform(baseParent),
          _baseObject(baseObject), _needChangeParent(!parentGameObjcet || parentGameObjcet != baseParent)
    {
        if (!_poolParent)
            _poolParent =
                SceneObject::Create(baseObject->Name() + "_PoolParent", UIMainController::Instance()->poolContainer);
        for (int i = 0; i < startSize; ++i)
            Instantiate(false);
    }

    /// A new, hidden element.
    Ref<T> Instantiate(bool notAddToPool)
    {
        const Ref<T> item = engine::Instantiate(_baseObject, _poolParent);
        item->Owner()->SetActive(false);
        item->Owner()->SetLocalScale(Vec3(1));
        // With `notAddToPool` the element is in neither list and belongs to the caller, until it
        // is passed to `Destroy`.
        if (!notAddToPool)
            lists->_itemPool.push_back(item);
        item->InitPool();
        return item;
    }

    Ref<T> Get(bool createWhenNoneLeft) { return Get(_baseTransform, createWhenNoneLeft); }

    Ref<T> Get(Ref<SceneObject> cTransform, bool createWhenNoneLeft)
    {
        if (!_baseObject.IsSet()) {
            engine::Log("Error: pool not created!");
            return {};
        }
        if (lists->_itemPool.empty()) {
            if (!createWhenNoneLeft)
                return {};
            // Puts the new element in the free list, so `back()` below has something to return.
            Instantiate(false);
        }
        const Ref<T> item = lists->_itemPool.back();
        lists->_itemPool.pop_back();
        lists->_activedPool.push_back(item);
        const Ref<SceneObject> object = item->Owner();
        if (_needChangeParent)
            object->SetParent(cTransform);
        object->SetActive(true);
        // Scale and depth are set after the change of parent, so nothing of them carries over from
        // it. A local position of (5, 7, 3) becomes (5, 7, 0).
        object->SetLocalScale(Vec3(1));
        object->SetLocalPosition({Vec2(object->LocalPosition()), 0});
        return item;
    }

    /// Takes an element back; give each back only once.
    void Destroy(Ref<T> item)
    {
        if (!item)
            return;
        if (_needChangeParent) {
            item->Owner()->SetParent(_poolParent);
            item->Owner()->SetLocalScale(Vec3(1));
        }
        item->Owner()->SetActive(false);
        lists->_itemPool.push_back(item);
        std::erase(lists->_activedPool, item);
        item->Reset();
    }

    void DestroyAll()
    {
        DestroyWhere([](const SceneObject&) { return true; });
    }
    /// Those on that object.
    void DestroyAll(Ref<SceneObject> cTransform)
    {
        DestroyWhere([&](const SceneObject& object) { return cTransform == &object; });
    }
    /// Those directly below that object.
    void DestroyAllFrom(Ref<SceneObject> cTransform)
    {
        DestroyWhere([&](const SceneObject& object) { return object.Parent() == cTransform; });
    }

    // This is the live list: `Get` and `Destroy` change it, so copy it before a loop that calls
    // them.
    const std::vector<Ref<T>>& GetActived() const { return lists->_activedPool; }

private:
    struct Lists {
        std::vector<Ref<T>> _itemPool;
        std::vector<Ref<T>> _activedPool;
    };

    void DestroyWhere(auto chosen)
    {
        // A copy, because `Destroy` erases from the list. Going backwards keeps the order for
        // reuse: A, B, C return as C, B, A, so the next `Get` hands out A first.
        const std::vector<Ref<T>> active = lists->_activedPool;
        for (auto item = active.rbegin(); item != active.rend(); ++item)
            if (*item && chosen(*(*item)->Owner()))
                Destroy(*item);
    }

    std::shared_ptr<Lists> lists = std::make_shared<Lists>();
    Ref<SceneObject> _poolParent;
    Ref<SceneObject> _baseTransform;
    Ref<T> _baseObject;
    // False only if the given pool parent is also the base parent. Elements then stay under it for
    // good, and the object passed to `Get` has no effect.
    bool _needChangeParent = false;
};
