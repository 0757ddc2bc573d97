/*
 * Keeps a session's events through upload and turns the session id into the authorization for it.
 * Events marked Sent either go back to Waiting for another try or are erased; the marking itself
 * is left to users of the list. The upload form takes over a list of events and stamps it with the
 * current time and versions.
 */
#include "server/offline/GameServerOfflineEventsPack.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "server/ConstantsNetwork.h"

namespace {

void RequireSession(GameServerAuthType authType)
{
    if (authType != GameServerAuthType::Session)
        throw engine::Error("Auth not implemented");
}

} // namespace

void GameServerOfflineEventsPack::AddEvent(GameServerOfflineEventType type, bool online, std::int64_t customTime,
                                           engine::Json rest)
{
    _list.emplace_back(type, online, customTime, std::move(rest));
}

void GameServerOfflineEventsPack::ResetSentEvents()
{
    for (GameServerOfflineEvent& event : _list)
        event.Status = GameServerOfflineEventStatus::Waiting;
}

void GameServerOfflineEventsPack::RemoveSentEvents()
{
    std::erase_if(
        _list, [](const GameServerOfflineEvent& event) { return event.Status == GameServerOfflineEventStatus::Sent; });
}

bool GameServerOfflineEventsPack::IsAuthorized(GameServerAuthType authType) const
{
    RequireSession(authType);
    // "UNAUTH" is a placeholder id, so it counts as no session, just like an empty one.
    return !_sessionId.empty() && _sessionId != "UNAUTH";
}

std::string GameServerOfflineEventsPack::GetAuthorizationString(GameServerAuthType authType) const
{
    RequireSession(authType);
    // Does not check the id itself, so ask IsAuthorized first; id "abc" gives "Session abc".
    return "Session " + _sessionId;
}

OfflineEventsPackDTO::OfflineEventsPackDTO(std::vector<GameServerOfflineEvent> list)
    : actions(std::move(list)), time(AppUtils::GetCurrentUnixTimestampMillis()),
      version(ConstantsNetwork::BACKOFFICE_VERSION),
      build_version(ResourceManager::GetGeneralSettings()->GetBuildNumber())
{
}

void TrackOfflineEventResponseDTO::Describe(engine::TypeBuilder<TrackOfflineEventResponseDTO>& type)
{
    ENGINE_FIELDS(type, session);
}
