// What a costly drawing makes of each of a few keys, drawn once and kept.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>

/// Each key is drawn once, by the first who asks for it, while the others who ask for it meanwhile wait for that
/// drawing; different keys are drawn side by side, outside the lock, so that nobody waits for the drawings of others.
/// A drawing that makes nothing, or fails, is kept by nobody: those who waited for it get the same, and the next who
/// asks draws anew. One value is kept for every key ever drawn, so the keys must be of a bounded kind.
template <class Key, class Value>
class DrawnOnce {
public:
    using Draw = std::function<std::optional<Value>(const Key&)>;

    explicit DrawnOnce(Draw draw) : draw(std::move(draw)) {}

    /// Rethrows what the drawing threw, to each who waited for it.
    std::optional<Value> Get(const Key& key)
    {
        std::promise<std::optional<Value>> drawing;
        std::shared_future<std::optional<Value>> drawn;
        bool draws = false;
        {
            const std::scoped_lock lock(guard);
            const auto [known, isNew] = kept.try_emplace(key);
            if (isNew) {
                try {
                    known->second = drawing.get_future().share();
                } catch (...) {
                    kept.erase(known);
                    throw;
                }
            }
            drawn = known->second;
            draws = isNew;
        }
        if (!draws)
            return drawn.get();
        try {
            std::optional<Value> value = draw(key);
            if (!value)
                Forget(key);
            drawing.set_value(std::move(value));
        } catch (...) {
            Forget(key);
            drawing.set_exception(std::current_exception());
        }
        return drawn.get();
    }

    /// The keys kept, and those being drawn.
    size_t Size() const
    {
        const std::scoped_lock lock(guard);
        return kept.size();
    }

private:
    void Forget(const Key& key)
    {
        const std::scoped_lock lock(guard);
        kept.erase(key);
    }

    Draw draw;
    mutable std::mutex guard;
    std::map<Key, std::shared_future<std::optional<Value>>> kept;
};
