#include "social/inbox/RequestsManager.h"

#include "core/Pending.h"

RequestsManager& RequestsManager::Instance()
{
    static RequestsManager manager;
    return manager;
}

void RequestsManager::AddRequest(const RequestInfo&)
{
    Pending();
}
