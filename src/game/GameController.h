#pragma once

#include "core/MonoSingleton.h"

/// The hub of game flow, the wallet and the game's events.
class GameController : public MonoSingleton<GameController> {
public:
    void Init() override;

    float GameSpeed = 1;
};
