#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

/// A stack of references or pointers, which a generator feeds when it runs out.
template <class T>
class Pool {
public:
    explicit Pool(std::function<T()> generator) : ObjectGenerator(std::move(generator))
    {
        if (!ObjectGenerator)
            throw std::invalid_argument("A pool needs a generator");
    }

    bool IsEmpty() const { return objects.empty(); }

    void Precache(int count)
    {
        for (int i = 0; i < count; ++i)
            PutObject(ObjectGenerator());
    }

    /// Entries that are unset, or were destroyed while they waited, are dropped.
    T GetObject()
    {
        while (!objects.empty()) {
            T top = std::move(objects.back());
            objects.pop_back();
            if (top)
                return top;
        }
        return ObjectGenerator();
    }

    void PutObject(T item) { objects.push_back(std::move(item)); }
    /// Top of the stack first.
    std::vector<T> GetObjectReferences() const { return {objects.rbegin(), objects.rend()}; }
    /// Forgets the objects without destroying them.
    void Clear() { objects.clear(); }

    std::function<T()> ObjectGenerator;

private:
    std::vector<T> objects;
};
