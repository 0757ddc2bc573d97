#pragma once

#include "social/inbox/RequestInfo.h"

/// The inbox entries that the game itself has queued for the player.
class RequestsManager {
public:
    static RequestsManager& Instance();

    void AddRequest(const RequestInfo& request);
};
