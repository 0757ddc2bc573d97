#pragma once

#include <functional>
#include <utility>
#include <vector>

/// A slot to which screens add their callbacks before they ask a manager for something. A delivery calls every added
/// callback once, in the order of adding, and empties the slot; a callback added meanwhile waits for the next one.
template <class... Args>
class OneShotCallback {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Callback callback)
    {
        if (callback)
            callbacks.push_back(std::move(callback));
    }
    OneShotCallback& operator+=(Callback callback)
    {
        Add(std::move(callback));
        return *this;
    }
    bool IsEmpty() const { return callbacks.empty(); }
    void Clear() { callbacks.clear(); }

    /// True when a callback was waiting.
    template <class... Given>
    bool Deliver(Given&&... args)
    {
        if (callbacks.empty())
            return false;
        for (const Callback& callback : std::exchange(callbacks, {}))
            callback(args...);
        return true;
    }

private:
    std::vector<Callback> callbacks;
};
