#pragma once

#include <string>

/// A player's account on the game server.
struct GameServerAccount {
    std::string UserTag;
    std::string Token;
    /// The server's stamp of the last save known to this account; empty until it has synchronised.
    std::string SaveDate;
};
