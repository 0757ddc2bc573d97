#include "server/transport/BaseServerResponce.h"

#include "engine/reflect/Describe.h"

void BaseServerResponce::Describe(engine::TypeBuilder<BaseServerResponce>& type)
{
    ENGINE_FIELDS(type, status, code, gameErrorMessage, message);
}

GameServerResponseStatus BaseServerResponce::Status() const
{
    if (status == "ok")
        return GameServerResponseStatus::Ok;
    if (status == "WWWerror")
        return GameServerResponseStatus::ServerError;
    return status == "tokenexpire" ? GameServerResponseStatus::TokenExpire : GameServerResponseStatus::GameError;
}
