#pragma once

#include "core/MonoSingleton.h"
#include "player/save/sections/RequestData.h"

/// The inbox of lives and gifts.
class RequestsManager : public MonoSingleton<RequestsManager> {
public:
    void AddRequest(const RequestInfo& request);
    /// Builds the inbox from `requestsToSave`.
    void FillRequests();
    int RequestCount() const { return static_cast<int>(requestsToSave.size()); }

    std::vector<RequestData::SRequest> requestsToSave;
    bool isFilled = false;
};
