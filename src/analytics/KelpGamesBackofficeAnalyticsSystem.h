#pragma once

/// The analytics system that reports to the game server.
struct KelpGamesBackofficeAnalyticsSystem {
    static inline bool LogEnable = false;
};
