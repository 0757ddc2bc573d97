#include "match3/board/support/Pool.h"

namespace Match3Engine::Core::ObjectPool {

Ref<IPoolObject> Pool::Pop(const Memento::IMemento& state)
{
    // An idle object may have been destroyed along with whatever it was lying under.
    while (!itemList.empty() && !itemList.front())
        itemList.pop_front();
    const bool reused = !itemList.empty();
    const Ref<IPoolObject> item = reused ? itemList.front() : creator->Create();
    if (reused)
        itemList.pop_front();
    item->SetState(state);
    if (reused)
        item->OnPoolExit();
    return item;
}

void Pool::Push(Ref<IPoolObject> item)
{
    item->OnPoolEnter();
    itemList.push_back(item);
}

void Pool::Clear()
{
    for (; !itemList.empty(); itemList.pop_back())
        if (itemList.back())
            itemList.back()->Destroy();
}

} // namespace Match3Engine::Core::ObjectPool
