#pragma once

#include "core/MonoSingleton.h"
#include "player/save/sections/RequestData.h"

/// The inbox of lives and gifts.
class RequestsManager : public MonoSingleton<RequestsManager> {
public:
    void AddRequest(const RequestInfo& request);
    /// Builds the inbox from `requestsToSave`.
    void FillRequests();

    std::vector<RequestData::SRequest> requestsToSave;
    bool isFilled = false;
};
