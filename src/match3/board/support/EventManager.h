#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Chip;
class Slot;

namespace Core::EventSystem {

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

class IChipEventHandler : public IEventHandler {
public:
    virtual void OnCreated(Ref<Chip> chip) = 0;
    virtual void OnDestroyed(Ref<Chip> chip) = 0;
};

class IGrassEventHandler : public IEventHandler {
public:
    virtual void OnChipDestroy(Ref<Slot> targetSlot) = 0;
};

/// The listeners to which chips announce their birth and end. A listener must remove itself before it goes.
class EventManager {
public:
    static EventManager& Instance();

    /// Throws for a listener that is registered already.
    static void AddHandler(IEventHandler* handler);
    static void RemoveHandler(IEventHandler* handler);

    /// Calls `action(T&)` for each listener that is a `T`. The list is live: one added meanwhile is reached.
    template <class T, class Call>
    static void Notify(Call action)
    {
        const std::vector<IEventHandler*>& handlers = Instance().handleList;
        for (size_t i = 0; i < handlers.size(); ++i)
            if (auto* handler = dynamic_cast<T*>(handlers[i]))
                action(*handler);
    }

    /// Tells the `IGrassEventHandler`s that the chip of a cell is being destroyed.
    static void NotifyChipDestroy(Ref<Slot> slot);

private:
    std::vector<IEventHandler*> handleList;
};

} // namespace Core::EventSystem

using Core::EventSystem::EventManager;
using Core::EventSystem::IChipEventHandler;
using Core::EventSystem::IGrassEventHandler;

} // namespace Match3Engine
