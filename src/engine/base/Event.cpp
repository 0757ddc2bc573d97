/*
 * Keeps handlers in subscription order and calls them, as well as the wired bindings, from copies
 * of the lists, so a callee may add or remove subscriptions during a raise.
 */
#include "engine/base/Event.h"

#include "engine/reflect/TypeInfo.h"

namespace engine {

bool EventBase::Handler::IsOrphan() const
{
    // A weak pointer that was never set also reads as expired; the flag tells that case from a
    // freed owner.
    return (object.IsSet() && !object) || (hasSharedOwner && sharedOwner.expired());
}

void EventBase::RemoveAll(const void* owner)
{
    std::erase_if(handlers, [&](const Handler& handler) { return handler.owner == owner; });
}

void EventBase::Clear()
{
    handlers.clear();
}

void EventBase::Append(Handler handler)
{
    std::erase_if(handlers, std::mem_fn(&Handler::IsOrphan));
    handler.hasSharedOwner = !handler.sharedOwner.expired();
    handlers.push_back(std::move(handler));
}

void EventBase::RemoveLast(const void* owner, MethodKey method)
{
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
        return handler.owner == owner && handler.method == method;
    });
    // A reverse iterator's base lies one element further on: for a match at index 1, found.base()
    // is index 2 and std::next(found).base() is index 1.
    if (found != handlers.rend())
        handlers.erase(std::next(found).base());
}

void EventBase::CallBindings(const std::any& argument) const
{
    for (const EventBinding& binding : std::vector(bindings))
        if (Object* target = binding.target.Live())
            binding.method->call(*target, binding.argument ? std::any(*binding.argument) : argument);
}

void EventBase::CallHandlers(const std::function<void(void*)>& invoke) const
{
    for (const Handler& handler : std::vector(handlers)) {
        // Locked before the check, so a shared owner can't be freed between the check and the end
        // of its handler.
        const auto keepOwner = handler.sharedOwner.lock();
        if (!handler.IsOrphan())
            invoke(handler.call.get());
    }
}

} // namespace engine
