#pragma once

#include "engine/reflect/Describe.h"

/// A settings asset that holds one list.
template <class T>
class ArraySO : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<ArraySO>& type) { ENGINE_FIELDS(type, array); }

    std::vector<T> array;
};
