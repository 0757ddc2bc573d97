/*
 * Copies the inbox's entries and its paid claims between the requests manager and the save. Apply
 * also has the manager fill its shown entries anew.
 */
#include "player/save/sections/RequestData.h"

#include "engine/reflect/Describe.h"
#include "social/inbox/RequestsManager.h"

void RequestData::SRequest::Describe(engine::TypeBuilder<SRequest>& type)
{
    ENGINE_FIELDS(type, FacebookID, FristName, PictureUrl, requestType, index, pack, UserTag, GameName);
}

void RequestData::Describe(engine::TypeBuilder<RequestData>& type)
{
    ENGINE_FIELDS(type, requests, paidMailClaims);
}

void RequestData::Update()
{
    // Both lists are taken together, so the save never pairs new requests with old claims.
    if (RequestsManager::HasInstance()) {
        requests = RequestsManager::Instance()->requestsToSave;
        paidMailClaims = RequestsManager::Instance()->paidMailClaims;
    }
}

void RequestData::Apply()
{
    if (!RequestsManager::HasInstance())
        return;
    const auto inbox = RequestsManager::Instance();
    // Both lists must be in place before the entries are filled below.
    inbox->requestsToSave = requests;
    inbox->paidMailClaims = paidMailClaims;
    // The entries that the screens show follow every reading of the save, not only the first.
    inbox->FillRequests();
}
