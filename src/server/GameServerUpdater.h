#pragma once

#include "engine/scene/Component.h"

class GameServer;

/// Runs the client's state check whenever it is due.
class GameServerUpdater : public engine::Component {
public:
    void Update() override;

    GameServer* _target = nullptr;
};
