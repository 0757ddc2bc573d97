#pragma once

#include "engine/scene/Object.h"

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Json;
struct MethodInfo;

/// A call that a template has wired to an event.
struct EventBinding {
    ObjectRef target;
    const MethodInfo* method = nullptr;
    /// The fixed argument; without one the method gets the event's first.
    std::shared_ptr<const Json> argument;
};

/// The part of `Event` that doesn't depend on its arguments.
class EventBase {
public:
    bool IsEmpty() const { return handlers.empty() && bindings.empty(); }
    /// Removes every handler of that owner.
    void RemoveAll(const void* owner);
    /// Removes what code has added; what a template has wired stays.
    void Clear();

    std::vector<EventBinding> bindings;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        const void* owner = nullptr;
        MethodKey method{};
        std::shared_ptr<void> call;
        ObjectRef object;
        std::weak_ptr<const void> sharedOwner;
        bool hasSharedOwner = false;

        bool IsOrphan() const;
    };

    template <class Method>
    static MethodKey KeyOf(Method method)
    {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    template <class Owner>
    void AddHandler(Owner* owner, MethodKey method, std::shared_ptr<void> call)
    {
        Handler handler{owner, method, std::move(call)};
        if constexpr (std::is_base_of_v<Object, Owner>)
            handler.object = ObjectRef(owner);
        else if constexpr (requires { owner->weak_from_this(); })
            handler.sharedOwner = owner->weak_from_this();
        Append(std::move(handler));
    }

    void Append(Handler handler);
    void RemoveLast(const void* owner, MethodKey method);
    void CallBindings(const std::any& argument) const;
    void CallHandlers(const std::function<void(void* call)>& invoke) const;

private:
    std::vector<Handler> handlers;
};

/// A multicast event. Handlers run in subscription order, duplicates too, from a snapshot taken when it is raised.
/// A handler whose owner is a destroyed `Object`, or a freed `enable_shared_from_this` object, is skipped; any other
/// owner must remove its handlers itself.
template <class... Args>
class Event : public EventBase {
public:
    using Function = std::function<void(Args...)>;

    /// A handler that stays until `Clear`. An unset function is ignored.
    void Add(Function function)
    {
        if (function)
            Append({nullptr, {}, std::make_shared<Function>(std::move(function))});
    }

    /// A method or a lambda that goes with its owner.
    template <class Owner, class Call>
    void Add(Owner* owner, Call call)
    {
        if constexpr (std::is_member_function_pointer_v<Call>)
            AddHandler(owner, KeyOf(call),
                       std::make_shared<Function>([owner, call](Args... args) { (owner->*call)(args...); }));
        else
            AddHandler(owner, {}, std::make_shared<Function>(std::move(call)));
    }

    /// Removes the latest subscription of that method.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method)
    {
        RemoveLast(owner, KeyOf(method));
    }

    void Raise(Args... args) const
    {
        if (!bindings.empty())
            CallBindings(FirstOf(args...));
        CallHandlers([&](void* call) { (*static_cast<Function*>(call))(args...); });
    }

private:
    static std::any FirstOf() { return {}; }
    template <class First>
    static std::any FirstOf(const First& first, const auto&...)
    {
        if constexpr (std::is_copy_constructible_v<First>)
            return first;
        else
            return {};
    }
};

} // namespace engine
