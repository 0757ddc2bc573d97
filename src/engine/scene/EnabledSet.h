#pragma once

#include <cstdint>
#include <map>
#include <ranges>

namespace engine {

/// The enabled components of one kind, oldest first. They add themselves in `OnEnable` and leave in `OnDisable`.
template <class T>
class EnabledSet {
public:
    static void Add(T& component) { Members()[component.Serial()] = &component; }
    static void Remove(T& component) { Members().erase(component.Serial()); }
    /// A live view: nothing may be enabled or disabled while it is walked.
    static auto All() { return std::views::values(Members()); }

private:
    static std::map<std::uint64_t, T*>& Members()
    {
        // Never destroyed, since components may be disabled while the program ends.
        static auto& members = *new std::map<std::uint64_t, T*>;
        return members;
    }
};

} // namespace engine
