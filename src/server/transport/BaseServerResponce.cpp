/*
 * Turns the status a server answer carries into the enum that callers branch on.
 */
#include "server/transport/BaseServerResponce.h"

#include "engine/reflect/Describe.h"

void BaseServerResponce::Describe(engine::TypeBuilder<BaseServerResponce>& type)
{
    ENGINE_FIELDS(type, status, code, gameErrorMessage, message);
}

GameServerResponseStatus BaseServerResponce::Status() const
{
    if (status == GameServerResponseStatuses::STATUS_OK)
        return GameServerResponseStatus::Ok;
    if (status == GameServerResponseStatuses::STATUS_WWW_ERROR)
        return GameServerResponseStatus::ServerError;
    // Anything not recognised above or here becomes GameError, so a new server status falls there
    // until it gets its own case. The code and the messages play no part.
    return status == GameServerResponseStatuses::STATUS_TOKEN_EXPIRE ? GameServerResponseStatus::TokenExpire
                                                                     : GameServerResponseStatus::GameError;
}
