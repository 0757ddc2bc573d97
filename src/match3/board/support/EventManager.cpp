/*
 * Keeps one list of listeners for the whole program; the static calls all work on it through
 * `Instance`.
 */
#include "match3/board/support/EventManager.h"

namespace Match3Engine::Core::EventSystem {

EventManager& EventManager::Instance()
{
    // Its destructor never runs, so a listener that removes itself during shutdown still finds the
    // list.
    [[clang::no_destroy]] static EventManager instance;
    return instance;
}

void EventManager::AddHandler(IEventHandler* handler)
{
    if (std::ranges::count(Instance().handleList, handler) > 0)
        throw engine::Error("Handler {0} already exist!", engine::TypeInfo::NameOf(typeid(*handler)));
    Instance().handleList.push_back(handler);
}

void EventManager::RemoveHandler(IEventHandler* handler)
{
    // Does nothing for a listener that is not registered.
    std::erase(Instance().handleList, handler);
}

void EventManager::NotifyChipDestroy(Ref<Slot> slot)
{
    Notify<IGrassEventHandler>([&](IGrassEventHandler& handler) { handler.OnChipDestroy(slot); });
}

} // namespace Match3Engine::Core::EventSystem
