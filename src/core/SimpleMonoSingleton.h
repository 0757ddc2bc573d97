#pragma once

#include "core/MonoSingleton.h"

/// Base of a manager `T` that is made on first use, and made again after it has gone with its scene.
template <class T>
class SimpleMonoSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance()
    {
        if (!instance)
            instance = CreateManager<T>();
        return instance;
    }

private:
    static inline engine::Ref<T> instance;
};
