#pragma once

#include "server/offline/GameServerOfflineEvent.h"
#include "server/transport/GameServerResponse.h"
#include "server/transport/IGameServerCredentials.h"

/// The events of one session, which authorise their own upload with it.
class GameServerOfflineEventsPack : public IGameServerCredentials {
public:
    explicit GameServerOfflineEventsPack(std::string sessionId = {}) : _sessionId(std::move(sessionId)) {}

    const std::string& SessionId() const { return _sessionId; }
    std::vector<GameServerOfflineEvent>& List() { return _list; }
    bool IsEmpty() const { return _list.empty(); }
    void AddEvent(GameServerOfflineEventType type, bool online, std::int64_t customTime = 0, engine::Json rest = {});
    void ResetSentEvents();
    void RemoveSentEvents();

    /// These throw for anything but a session.
    bool IsAuthorized(GameServerAuthType authType) const override;
    std::string GetAuthorizationString(GameServerAuthType authType) const override;

private:
    std::string _sessionId;
    std::vector<GameServerOfflineEvent> _list;
};

/// A pack as it is uploaded, stamped with the time and the versions.
struct OfflineEventsPackDTO {
    explicit OfflineEventsPackDTO(std::vector<GameServerOfflineEvent> list);

    std::vector<GameServerOfflineEvent> actions;
    std::int64_t time;
    int version;
    int build_version;
};

struct SessionsDTO {
    std::vector<GameServerOfflineEventsPack> Packs;
    std::string BreakSid;
    GameServerOfflineEvent BreakEvent;
};

/// The server's answer to the upload of a pack: the session that the player goes on with.
struct TrackOfflineEventResponseDTO {
    static void Describe(engine::TypeBuilder<TrackOfflineEventResponseDTO>& type);

    std::string session;
};
