#pragma once

#include "analytics/legacy/BackofficeStorage.h"

namespace Backoffice {

ENGINE_ENUM(Status, ERROR = -1, OK = 0);

/// One element of the service's answer.
struct EventInfo {
    static void Describe(engine::TypeBuilder<EventInfo>& type);
    std::string event_name;
    bool status = false;
    std::int64_t client_ts = 0;
    std::vector<std::string> InvalidFields;
    std::string ErrorMessage;
};

/// The answer to one post: good when it is a JSON array, whatever its HTTP status.
struct Responce {
    Responce(bool isRequestError, std::string message);

    std::string message;
    Status status = Status::ERROR;
    std::vector<EventInfo> info;
};

/// Where the packs go, and the bearer token that opens the door.
class BackofficeSender {
public:
    /// Posts the text and hands the answer on.
    Routine PostCoroutine(std::string request, std::function<void(const Responce&)> callback) const;

    std::string url;
    std::string authorizationToken;
};

/// The client of the session back office: records are stamped with the session and collected, the storage keeps
/// them as packs, and each pack is posted until the service takes it. Its owner sets the address and the token.
class Analytics {
public:
    Analytics();

    const std::string& Url() const { return sender.url; }
    void SetUrl(std::string value) { sender.url = std::move(value); }
    const std::string& AuthorizationToken() const { return sender.authorizationToken; }
    void SetAuthorizationToken(std::string value) { sender.authorizationToken = std::move(value); }
    bool IsEncrypt() const { return storage->IsEncrypt(); }
    void SetIsEncrypt(bool value) { storage->SetIsEncrypt(value); }
    bool LogEnabled() const { return logEnabled; }
    void SetLogEnabled(bool value) { logEnabled = value; }
    const std::string& SessionId() const { return sessionId; }
    const BackofficeEventPack& PendingEvents() const { return events; }

    void AddEvent(const std::string& sessionId, EventParamsPtr eventParams);
    void AddEvent(EventParamsPtr eventParams) { AddEvent(sessionId, std::move(eventParams)); }
    /// A real session id becomes the current one, and what is pending is saved under it.
    void UpdateSessionId(const std::string& newSessionId);
    void SaveEvents();
    void ReadEvents() { storage->ReadEvents(); }
    std::vector<Routine> GetPostCoroutines(PostCallback onPostCallback)
    {
        return storage->GetPostCoroutines(sender, std::move(onPostCallback));
    }

private:
    bool logEnabled = false;
    std::string sessionId;
    std::unique_ptr<IBackofficeStorage> storage;
    BackofficeEventPack events;
    BackofficeSender sender;
};

} // namespace Backoffice
