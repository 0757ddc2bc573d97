#pragma once

#include "player/conflict/ResolverBehaviour.h"
#include "server/ISaveServer.h"

/// Decides whether the player goes on with the device's save or the server's, asking where the numbers don't tell, and
/// installs the one chosen. The player is not asked during a level; that case stays open and never calls back.
class SavesConflictResolver {
public:
    using Account = ISaveServer::Account;
    using Callback = std::function<void(ResolveResult)>;

    explicit SavesConflictResolver(ISaveServer& server) : server(server) {}

    ResolveStatus CurrentResolveStatus() const { return status; }

    void ResolveSaveConflictOnStart(Account userAccount, Callback callback);
    void ResolveServerDeleteConflictOnStart(Account userAccount, Callback callback);
    /// After the server has refused an upload.
    void ResolveSaveConflictOnMismatch(Account userAccount, Callback callback);
    // After a login that named another account.
    void ResolveAccountConflictOnStart(Account userAccount, Account conflictAccount, std::string reason,
                                       Callback callback);
    void ResolveAccountFBIDConflict(Account userAccount, Account conflictAccount, std::string reason,
                                    Callback callback);

    /// Whether both stem from the same resolution on this device.
    static bool IsSyncDataMatch(SaveUserData& localSaves, SaveUserData& serverSaves);
    // These compare the highest level and the coins.
    static bool IsSavesMainDataMatch(SaveUserData& local, SaveUserData& server);
    static bool IsServerDataMoreHigher(SaveUserData& local, SaveUserData& server);
    static bool IsLocalDataMoreHigher(SaveUserData& local, SaveUserData& server);

private:
    struct ConflictCase {
        const Account& GetSyncAccount() const { return conflictAccount ? conflictAccount : account; }

        Account account;
        Callback callback;
        const BaseResolverBehaviour* behaviour = nullptr;
        bool IsInitialConflictCase = false;
        /// Set when the conflict is between two accounts.
        Account conflictAccount;
        std::string reason;
        std::shared_ptr<SaveUserData> localState;
        /// Null when the server's save could not be loaded.
        std::shared_ptr<SaveResponce> serverSave;
        /// The resolutions of the account's own saves that had been settled when this one asked for the server's.
        int settledBefore = 0;
    };

    void Resolve(ConflictCase conflict);
    void OnServerAnswer(ConflictCase conflict, std::shared_ptr<SaveResponce> answer);
    static std::optional<ResolveResult> DecideUnasked(const ConflictCase& conflict);
    void Ask(const ConflictCase& conflict);
    void Conclude(const ConflictCase& conflict, ResolveResult result);
    void KeepLocalSave(const ConflictCase& conflict);
    void TakeServerSave(const ConflictCase& conflict);
    static void ReloadTown(const ConflictCase& conflict);

    ISaveServer& server;
    ResolveStatus status = ResolveStatus::Resolved;
    int settled = 0;
};
