#pragma once

#include "engine/base/Enum.h"

#include <string>

ENGINE_ENUM(GameServerTimerStatus, NotConnected, Reliable, NotReliable);

/// The server's time in Unix seconds, and how far it can be trusted.
struct GameServerTimerResult {
    GameServerTimerStatus status = GameServerTimerStatus::NotConnected;
    int value = 0;
};

/// The client of the game server, made on first use.
class GameServer {
public:
    static GameServer& Instance();

    /// The tag of the player's account; empty before the first login.
    std::string GetUserTag() const;
    /// The device's time until the server has told its own.
    GameServerTimerResult GetServerTime() const;
};
