/*
 * Copies the application key and the player's tag into the component when Init is called; later
 * changes to either are not followed.
 */
#include "analytics/SoomlaTraceBackController.h"

#include "analytics/AnalyticsSettings.h"
#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "server/GameServer.h"

ENGINE_TYPE(SoomlaTraceBackController, engine::Component);

void SoomlaTraceBackController::Describe(engine::TypeBuilder<SoomlaTraceBackController>& type)
{
    ENGINE_FIELDS(type, appKey, userID);
    ENGINE_METHODS(type, Init);
}

void SoomlaTraceBackController::Init()
{
    // Without analytics settings, appKey keeps the value it had.
    if (const auto settings = ResourceManager::GetAnalyticsSettings())
        appKey = settings->GetSoomlaTraceBackSettings().appKey;
    userID = GameServer::Instance().GetUserTag();
}
