#pragma once

#include "engine/reflect/Describe.h"
#include "server/transport/BaseServerResponce.h"

/// An answer with its payload, which is absent on a failure.
template <class T = std::string>
struct GameServerResponse : BaseServerResponce {
    static void Describe(engine::TypeBuilder<GameServerResponse>& type)
    {
        type.template Base<BaseServerResponce>();
        ENGINE_FIELDS(type, data);
    }

    std::optional<T> data;
};
