#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/reflect/Describe.h"

/// A dictionary that is stored as a list of keys and a list of values, so its keys may be of any type.
template <class Key, class Value>
class SerializableDictionary : public engine::OrderedMap<Key, Value> {
public:
    static void Describe(engine::TypeBuilder<SerializableDictionary>& type) { ENGINE_FIELDS(type, _keys, _values); }

    void OnBeforeWrite()
    {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : *this) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    void OnAfterRead()
    {
        this->clear();
        for (size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i) {
            if (this->contains(_keys[i]))
                throw engine::Error("key {} of a stored dictionary repeats an earlier one", i);
            (*this)[_keys[i]] = _values[i];
        }
    }

private:
    std::vector<Key> _keys;
    std::vector<Value> _values;
};
