#pragma once

#include "engine/base/Enum.h"

#include <cstdint>

ENGINE_ENUM(GameServerTimerStatus, NotConnected, Reliable, NotReliable);

/// The server's time in Unix seconds, and how far it can be trusted.
struct GameServerTimerResult {
    GameServerTimerStatus status = GameServerTimerStatus::NotConnected;
    int value = 0;
};

/// Estimates the server's time from the last one that it told. The device's clock can move it only a little.
class GameServerTimer {
public:
    void UpdateServerTS(std::int64_t milliseconds);
    /// The device's time until the server has told its own.
    GameServerTimerResult GetCurrentServerTS() const;

private:
    int _serverTS = 0;
    std::int64_t _diff = 0;
};
