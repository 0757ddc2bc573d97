#pragma once

#include "core/RandFuncs.h"
#include "engine/reflect/Describe.h"

/// Something with a chance of being chosen, relative to its fellows.
class IWeightObject {
public:
    virtual ~IWeightObject() = default;
    virtual float Weight() const = 0;
};

/// A stored list of `IWeightObject`s, or of pointers to them, to draw from with the level's random sequence.
/// The weights are read at the first draw, and again only by `Init`. Drawing from an empty list throws.
template <class T>
class WeightedCollection {
public:
    static void Describe(engine::TypeBuilder<WeightedCollection>& type) { ENGINE_FIELDS(type, _collection); }

    std::vector<T>& Collection() { return _collection; }
    const std::vector<T>& Collection() const { return _collection; }
    void SetCollection(std::vector<T> items) { _collection = std::move(items); }

    void Init()
    {
        engine::Log("1007 WeightedCollection init   Collection.Count={}", _collection.size());
        weights.clear();
        for (const T& item : _collection)
            weights.push_back(std::invoke(&IWeightObject::Weight, item));
    }

    T& GetRandomWeightedItem()
    {
        if (weights.empty())
            engine::Log("1007 GetRandomWeightedItem =  null ");
        int index = 0;
        T& item = GetRandomWeightedItem(index);
        engine::Log("1007 RandFuncs.Sample(this._weights) ={}", index);
        return item;
    }

    T& GetRandomWeightedItem(int& index)
    {
        if (weights.empty())
            Init();
        index = RandFuncs::Sample(weights);
        return _collection.at(index);
    }

    /// Any item, whatever its weight.
    T& GetRandomItem()
    {
        int index = 0;
        return GetRandomItem(index);
    }

    T& GetRandomItem(int& index)
    {
        if (weights.empty())
            Init();
        index = RandFuncs::RndRange(static_cast<int>(_collection.size()));
        return _collection.at(index);
    }

private:
    std::vector<T> _collection;
    std::vector<float> weights;
};
