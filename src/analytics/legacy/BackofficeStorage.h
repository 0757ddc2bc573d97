#pragma once

#include "analytics/legacy/EventParams.h"
#include "core/Basics.h"

#include <functional>

namespace Backoffice {

class BackofficeSender;
struct Responce;

/// A pack of records waiting in a file: the session it belongs to, and where it lies.
struct SBackofficeOfflineEventPack {
    std::string sid;
    std::string jsonPath;
    bool operator==(const SBackofficeOfflineEventPack&) const = default;
};

/// The records of one save.
struct BackofficeEventPack {
    std::vector<EventParamsPtr> events;
};

using PostCallback = std::function<void(const Responce&)>;

/// Where the session back office keeps its packs until the service has taken them.
class IBackofficeStorage {
public:
    virtual ~IBackofficeStorage() = default;

    virtual bool IsEncrypt() const = 0;
    virtual void SetIsEncrypt(bool value) = 0;
    /// The session of the last saved pack; empty for none.
    virtual std::string LastSessionId() const = 0;
    virtual void SaveLog(const std::string& log) = 0;
    virtual void SaveEvents(const BackofficeEventPack& events, const std::string& sessionId) = 0;
    virtual void ReadEvents() = 0;
    /// One send for each kept pack; a pack goes once the service has answered it well.
    virtual std::vector<Routine> GetPostCoroutines(const BackofficeSender& sender, PostCallback onPostCallback) = 0;
};

/// Keeps each pack as a file in a folder for its session under the data folder, optionally scrambled, and a log of
/// every record in "debuglog.json".
class MobileBackofficeStorage : public IBackofficeStorage {
public:
    MobileBackofficeStorage();

    bool IsEncrypt() const override { return isEncrypt; }
    void SetIsEncrypt(bool value) override { isEncrypt = value; }
    std::string LastSessionId() const override;
    void SaveLog(const std::string& log) override;
    /// A session id that is no plain name, such as one with a separator or "..", is refused: it would lead out of
    /// the folder.
    void SaveEvents(const BackofficeEventPack& events, const std::string& sessionId) override;
    void ReadEvents() override;
    std::vector<Routine> GetPostCoroutines(const BackofficeSender& sender, PostCallback onPostCallback) override;

    /// The pack's text; empty when its file is gone.
    std::string GetEventPack(const std::string& jsonPath) const;
    void RemoveEvent(const SBackofficeOfflineEventPack& pack);
    const std::vector<SBackofficeOfflineEventPack>& EventPacks() const { return eventPacks; }
    static std::string Folder();

private:
    bool isEncrypt = false;
    std::vector<SBackofficeOfflineEventPack> eventPacks;
};

/// Keeps one pack in the key-value store, and writes the log to the engine's log.
class WebGLBackofficeStorage : public IBackofficeStorage {
public:
    bool IsEncrypt() const override { return false; }
    void SetIsEncrypt(bool) override {}
    std::string LastSessionId() const override;
    void SaveLog(const std::string& log) override;
    void SaveEvents(const BackofficeEventPack& events, const std::string& sessionId) override;
    void ReadEvents() override;
    std::vector<Routine> GetPostCoroutines(const BackofficeSender& sender, PostCallback onPostCallback) override;

    const std::string& EventPacks() const { return eventPacks; }

private:
    std::string eventPacks;
};

} // namespace Backoffice
