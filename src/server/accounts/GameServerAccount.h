#pragma once

#include "server/transport/IGameServerCredentials.h"

#include <memory>

struct SaveRequest;

enum class AccountLinkingState { NotLinked, Linking, Linked };

/// A player's account on the game server.
struct GameServerAccount : IGameServerCredentials {
    explicit GameServerAccount(std::string userTag = {}, std::string token = {}, std::string session = {});

    void StartLinking() { LinkingState = AccountLinkingState::Linking; }
    void Unlink() { LinkingState = AccountLinkingState::NotLinked; }
    void SetLinked(std::string session);
    void UpdateSessionId(std::string session) { Session = std::move(session); }
    bool IsSynchronized() const { return !SaveDate.empty(); }

    bool IsAuthorized(GameServerAuthType authType) const override;
    std::string GetAuthorizationString(GameServerAuthType authType) const override;

    AccountLinkingState LinkingState = AccountLinkingState::NotLinked;
    GameServerAuthType AuthType = GameServerAuthType::Device;
    /// The player's id.
    std::string UserTag;
    /// Lasts from run to run, while the session is given by each login.
    std::string Token;
    std::string Session;
    /// The server's stamp of the last save known to this account; empty until it has synchronised.
    std::string SaveDate;
    /// The newest upload that waits for the one in flight.
    std::shared_ptr<SaveRequest> DelayedSaveRequestBody;
    std::shared_ptr<SaveRequest> InProgressSaveRequestBody;
};
