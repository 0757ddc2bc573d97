#pragma once

#include "engine/data/Json.h"

enum class GameServerOfflineEventType {
    Connect,
    SetLevel,
    Disconnect,
    SendTransaction,
    TransactionResult,
    ProgressStart,
    ProgressFinish,
    ProductMovements,
    UserProfile,
    Login
};
enum class GameServerOfflineEventStatus { Waiting, Sent };

/// Something that happened, with the player's progress and stock at that moment.
struct GameServerOfflineEvent {
    GameServerOfflineEvent() = default;
    /// A `customTime` of 0 means now.
    GameServerOfflineEvent(GameServerOfflineEventType eventType, bool online, std::int64_t customTime,
                           engine::Json rest);

    /// The name of the type, such as "SET_LEVEL". Setting an unknown one throws.
    std::string type() const;
    void SetType(std::string_view name);

    GameServerOfflineEventStatus Status = GameServerOfflineEventStatus::Waiting;
    GameServerOfflineEventType eventType = GameServerOfflineEventType::Connect;
    int level = 0;
    int secondary_level = 0;
    int coins = 0;
    /// Stars.
    int keys = 0;
    int materials = 0;
    int booster_hammer = 0;
    int booster_two_bombs = 0;
    int booster_lightning = 0;
    int booster_dynamite_and_lightning = 0;
    int lives = 0;
    /// Unix milliseconds.
    std::int64_t time = 0;
    bool online = false;
    engine::Json rest;
};
