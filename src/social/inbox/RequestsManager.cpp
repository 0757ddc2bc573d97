#include "social/inbox/RequestsManager.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(RequestsManager, engine::Component);

void RequestsManager::AddRequest(const RequestInfo& request)
{
    Pending(); // It is only stored until there is an inbox to show it.
    requestsToSave.push_back({.requestType = request.Type, .index = request.Index, .pack = request.Pack});
}

void RequestsManager::FillRequests()
{
    Pending();
    isFilled = true;
}
