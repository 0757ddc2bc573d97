/*
 * Holds the gifts granted by the game as two lists that change together: records that go into the
 * save, and live entries that the screens hold by pointer. A change finds or builds the record
 * through `ToSaved`, updates both lists, saves, and only then tells the new count. `FillRequests`
 * goes the other way and makes the live entries from the records.
 */
#include "social/inbox/RequestsManager.h"

#include "core/EventHelper.h"
#include "engine/reflect/Describe.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "social/inbox/MessagesManager.h"

using namespace engine;

ENGINE_TYPE(RequestsManager, engine::Component);

namespace {

// A gift that had no sender comes back with a sender made of the placeholder texts, so `ToSaved`
// of the result equals `saved` and its record can be found again.
std::shared_ptr<RequestInfo> LiveEntry(const RequestData::SRequest& saved)
{
    const FriendInfo sender{.FacebookID = saved.FacebookID,
                            .FirstName = saved.FristName,
                            .PictureUrl = saved.PictureUrl,
                            .UserTag = saved.UserTag,
                            .UserNick = saved.GameName};
    return std::make_shared<RequestInfo>(sender, saved.requestType, saved.index, saved.pack, 0);
}

} // namespace

RequestData::SRequest RequestsManager::ToSaved(const RequestInfo& requestInfo)
{
    RequestData::SRequest saved{.requestType = requestInfo.Type, .index = requestInfo.Index, .pack = requestInfo.Pack};
    if (const std::optional<FriendInfo>& sender = requestInfo.Sender) {
        saved.FacebookID = sender->FacebookID;
        saved.FristName = sender->FirstName;
        saved.PictureUrl = sender->PictureUrl;
        saved.UserTag = sender->UserTag;
        saved.GameName = sender->UserNick;
    } else {
        saved.FacebookID = "0";
        saved.FristName = "ingameGift";
        saved.PictureUrl = "ingameGiftImage";
        saved.UserTag = "0";
        saved.GameName = "Anonymous";
    }
    return saved;
}

void RequestsManager::AddRequest(const RequestInfo& requestInfo)
{
    // The live entry is built from the record, not from the argument, so an `OnItemClick` set on
    // the argument is not carried over.
    const RequestData::SRequest saved = ToSaved(requestInfo);
    requestsToSave.push_back(saved);
    requests.push_back(LiveEntry(saved));
    // What the game grants here has often been paid for already, so it is saved at once rather than with the next
    // save, which a game ended meanwhile would never make.
    Save();
    AnnounceCount();
}

void RequestsManager::RemoveRequest(std::shared_ptr<RequestInfo> requestInfo)
{
    if (!requestInfo)
        return;
    Log("RemoveRequest {}", requestInfo->Index);
    // The record is matched by value and the live entry by pointer, so of two identical gifts one
    // record and one entry go. An entry in neither list still causes a save and an announcement.
    if (const auto found = std::ranges::find(requestsToSave, ToSaved(*requestInfo)); found != requestsToSave.end())
        requestsToSave.erase(found);
    std::erase(requests, requestInfo);
    Save();
    AnnounceCount();
}

void RequestsManager::CollectRequest(std::shared_ptr<RequestInfo> requestInfo, const std::function<void()>& pay)
{
    if (!requestInfo)
        return;
    Log("CollectRequest {}", requestInfo->Index);
    if (const auto found = std::ranges::find(requestsToSave, ToSaved(*requestInfo)); found != requestsToSave.end())
        requestsToSave.erase(found);
    std::erase(requests, requestInfo);
    // Paying may save on its own; the entry is gone from the save by then.
    if (pay)
        pay();
    Save();
    AnnounceCount();
}

void RequestsManager::Save()
{
    // Without a storage, or while it has no progress, the change stays in the lists only.
    const Ref<StorageController> storage = StorageController::Instance();
    if (storage && storage->HasProgress()) {
        storage->Data().requestData.Update();
        storage->SaveAll(false);
    }
}

void RequestsManager::FillRequests()
{
    // Clearing first lets this run again without doubling entries; pointers taken earlier are then
    // no longer in the list.
    requests.clear();
    for (const RequestData::SRequest& saved : requestsToSave)
        requests.push_back(LiveEntry(saved));
    isFilled = true;
}

void RequestsManager::AnnounceCount() const
{
    // Two granted gifts and three mail entries announce 5 when online and 2 when offline.
    int count = RequestCount();
    if (GameServer::Instance().IsOnline())
        count += MessagesManager::Instance()->ServerMailMessageListCount();
    EventHelper::SafeCall(OnAddRequest, count);
}
