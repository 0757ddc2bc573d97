/*
 * Entries sit in a vector in the order they were added, and a key is found by scanning from the
 * front, so a lookup costs more as the container grows. The map's lookups go through `find`; its
 * index operator appends only after that scan has failed, so a key that is assigned again keeps
 * its old place. The set follows the same pattern with bare keys.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that iterates in insertion order. Lookup is linear, and inserting invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Takes the list as it is: if a key occurs twice, lookups see the first entry, while `size`
    // counts both and `erase` removes both.
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }
    size_t erase(const Key& key)
    {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; });
    }

    // The cast only takes off the const that `as_const` put on to reach the overload below.
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const
    {
        const auto found = find(key);
        if (found == end())
            throw std::out_of_range("OrderedMap: no such key");
        return found->second;
    }

    Value& operator[](const Key& key)
    {
        // Even a mere read of a missing key grows the map, by an entry with a value-initialized
        // value such as 0.
        const auto found = find(key);
        return found != end() ? found->second : entries.emplace_back(key, Value()).second;
    }

    /// The key's value, or `fallback` without one.
    Value Get(const Key& key, Value fallback = {}) const
    {
        const auto found = find(key);
        return found != end() ? found->second : fallback;
    }

    // Order counts: equal pairs added in a different order make unequal maps.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

/// A small set that iterates in insertion order.
template <class Key>
class OrderedSet {
public:
    auto begin() const { return keys.begin(); }
    auto end() const { return keys.end(); }
    size_t size() const { return keys.size(); }
    bool empty() const { return keys.empty(); }
    void clear() { keys.clear(); }
    bool contains(const Key& key) const { return std::ranges::find(keys, key) != keys.end(); }
    size_t erase(const Key& key) { return std::erase(keys, key); }

    /// False when the key was there already.
    bool insert(const Key& key)
    {
        if (contains(key))
            return false;
        keys.push_back(key);
        return true;
    }

private:
    std::vector<Key> keys;
};

} // namespace engine
