/*
 * Wraps a shared list of object references, so additions and removals show through at once. A view
 * without a list behaves as an empty one.
 */
#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// A live view of the board's elements of one kind: it follows them as they come and go.
template <class T>
class CachedItems {
public:
    using List = std::vector<engine::ObjectRef>;

    struct Iterator {
        Ref<T> operator*() const { return (*view)[index]; }
        void operator++() { ++index; }
        // The size is read anew at each step, and `>=` ends the loop even if the list shrinks
        // below the index, say from 4 items to 2 at index 3.
        bool operator==(std::default_sentinel_t) const { return index >= view->size(); }

        // The view must outlive its iterators.
        const CachedItems* view;
        size_t index;
    };

    CachedItems() = default;
    explicit CachedItems(std::shared_ptr<const List> list) : list(std::move(list)) {}

    size_t size() const { return list ? list->size() : 0; }
    int Count() const { return static_cast<int>(size()); }
    bool empty() const { return size() == 0; }
    // The element type isn't checked, so the list must hold `T` objects. A bad index throws, but a
    // view without a list must not be indexed.
    Ref<T> operator[](size_t index) const { return Ref<T>::Unchecked(list->at(index)); }
    Iterator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

    // Gives a separate copy for loops whose body adds or removes elements.
    std::vector<Ref<T>> Snapshot() const
    {
        std::vector<Ref<T>> items;
        for (Ref<T> item : *this)
            items.push_back(item);
        return items;
    }

private:
    std::shared_ptr<const List> list;
};

} // namespace Match3Engine
