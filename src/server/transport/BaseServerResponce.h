#pragma once

#include "engine/base/Enum.h"
#include "engine/reflect/TypeInfo.h"

ENGINE_ENUM(GameServerResponseStatus, ServerError, GameError, Ok, ClientError, TokenExpire);
/// What kind of data a request expects in its answer; the transport reads any.
ENGINE_ENUM(GameServerResponseDataType, Empty, JSONClass, JSONArray, String);

struct GameServerResponseStatuses {
    static constexpr char STATUS_OK[] = "ok";
    static constexpr char STATUS_ERROR[] = "error";
    static constexpr char STATUS_WWW_ERROR[] = "WWWerror";
    static constexpr char STATUS_TOKEN_EXPIRE[] = "tokenexpire";
    static constexpr int INVALID_SIGNATURE_ERROR = 4;
    /// The server refuses what the player may not do now, such as a second life to the same friend on one day.
    static constexpr int REFUSED_ERROR_CODE = 5;
    /// The server's save is not the one that an upload means to replace.
    static constexpr int MISMATCH_ERROR_CODE = 100;
};

/// What every answer of the game server starts with.
struct BaseServerResponce {
    static void Describe(engine::TypeBuilder<BaseServerResponce>& type);

    GameServerResponseStatus Status() const;
    bool IsOk() const { return Status() == GameServerResponseStatus::Ok; }
    void SetStatus(std::string text) { status = std::move(text); }

    std::string status;
    int code = 0;
    std::string gameErrorMessage;
    std::string message;
};
