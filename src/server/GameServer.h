#pragma once

#include <string>

/// The client of the game server, made on first use.
class GameServer {
public:
    static GameServer& Instance();

    /// The tag of the player's account; empty before the first login.
    std::string GetUserTag() const;
};
