#pragma once

#include "engine/base/Enum.h"
#include "engine/reflect/TypeInfo.h"

ENGINE_ENUM(GameServerResponseStatus, ServerError, GameError, Ok, ClientError, TokenExpire);

/// What every answer of the game server starts with.
struct BaseServerResponce {
    static void Describe(engine::TypeBuilder<BaseServerResponce>& type);

    GameServerResponseStatus Status() const;
    void SetStatus(std::string text) { status = std::move(text); }

    std::string status;
    int code = 0;
    std::string gameErrorMessage;
    std::string message;
};
