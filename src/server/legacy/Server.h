#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "server/transport/GameServerResponse.h"
struct CheckData;
struct GameServerAccount;

/// The older client of the game server, for the version check, the bundle list and the offers. It signs nothing and
/// hands its answers over as text.
class Server : public MonoSingleton<Server> {
public:
    /// (answer, error); the error is unset on success.
    using Callback = std::function<void(const std::string&, const std::optional<std::string>&)>;
    /// (whether there is an answer, the answer)
    using ListCallback = std::function<void(bool, const std::string&)>;
    /// Told of a state check that failed; the list is always null.
    using UpdateServer = std::function<void(const engine::Json*)>;

    /// After a login: checks the version, then downloads the bundle list and has the initial bundles loaded.
    void EnterGame();
    /// Offline: goes on with the stored bundle list.
    void ForceEnterGame();
    /// A forced update never continues.
    void CheckVersion(Action continuation);
    void GetBundleList();
    void DownloadBundleList();
    void OnDownloadBundleList();
    void ForceBundleList() { OnDownloadBundleList(); }
    const std::string& GetBundleListByte() const { return _bundleList; }
    void ShowLostConnectionPopup(Action onReconnect);

    void GetSpecialOffers(ListCallback callback);
    void GetEvents(ListCallback callback, std::optional<int> level = {}, std::optional<int> dailyLogins = {});
    void SheduleFbNotification(const std::string& key, int timeInSeconds);
    void PostSave(const std::string& body, Callback callback);
    void SaveMoney(const std::string& id, const std::string& money, const std::string& code, const std::string& usd);
    /// Repeats itself a minute after each answer.
    void CheckServer();
    void DelayedCheckServer(float seconds);

    void Request(const std::string& path, Callback callback) { Get(path, std::move(callback)); }
    void Request(const std::string& path, const engine::Json& json, Callback callback)
    {
        Post(path, json.Dump(), {}, std::move(callback));
    }
    void RequestWithAuth(const std::string& path, const std::string& body, Callback callback);
    void RequestWithAuth(const std::string& path, const std::string& body, const GameServerAccount* account,
                         bool useFBAuthIsExists, Callback callback);
    void RequestWithFacebook(const std::string& path, const std::string& body, Callback callback);

    Server();
    ~Server() override;

    void Init() override;
    void Update() override;

    /// A state check was not answered with success.
    Event<const engine::Json*> OnCheckServer;
    std::function<void(int)> UpdateMessangesCount;

    // Kept with the object for the tools; nothing reads them.
    bool IgnoreServerSave = false;
    bool Cheat = false;
    bool DontLoadServerSave = false;

private:
    using Headers = std::map<std::string, std::string>;

    /// `seconds`, when above 0, limits the whole exchange.
    void Get(const std::string& path, Callback callback, float seconds = 0);
    void DownloadBundleListWithin(float seconds);
    /// Sends `headers` with the build's own after them.
    void Post(const std::string& path, std::string body, const Headers& headers, Callback callback);
    void PostForList(const std::string& path, const engine::Json& body, ListCallback callback);
    void OnVersions(const std::string& answer, const Action& continuation);
    void OnBundleList(const std::string& answer, const std::optional<std::string>& error);
    /// Without one it offers to download again.
    bool ReadStoredBundleList();
    void OnStateChecked(const std::string& answer, const std::optional<std::string>& error);

    /// Each state check's answer is read into this one, so that what an answer lacks keeps the value of the last.
    std::unique_ptr<GameServerResponse<CheckData>> _checkRespone;
    std::string _bundleList;
    /// The authorization of the request being made; each one clears it and fills it in again.
    Headers _cashedHeaders;
    bool _receiverIsStarted = false;
    float _receiverTimer = 0;
};
