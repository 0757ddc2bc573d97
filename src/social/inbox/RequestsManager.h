#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "player/save/sections/RequestData.h"

#include <memory>

/// The part of the inbox of lives and gifts that the game itself grants, such as lives above the limit and the gifts
/// of a gift pack. Its entries wait in the save until the player collects them; the mail entries belong to
/// `MessagesManager`.
class RequestsManager : public MonoSingleton<RequestsManager> {
public:
    /// Keeps the entry and its saved form, and saves.
    void AddRequest(const RequestInfo& requestInfo);
    /// Removes the entry and its saved form, and saves.
    void RemoveRequest(std::shared_ptr<RequestInfo> requestInfo);
    /// Removes the entry and pays what it carries in one save, so that a game ended at any moment has either both or
    /// neither.
    void CollectRequest(std::shared_ptr<RequestInfo> requestInfo, const std::function<void()>& pay);
    /// Builds `requests` anew from `requestsToSave`.
    void FillRequests();
    int RequestCount() const { return static_cast<int>(requests.size()); }

    /// The form in which an entry is saved; an entry without a sender gets the texts of the game's own gifts.
    static RequestData::SRequest ToSaved(const RequestInfo& requestInfo);

    std::vector<RequestData::SRequest> requestsToSave;
    /// The entries that the screens show, in adding order, one for each saved record.
    std::vector<std::shared_ptr<RequestInfo>> requests;
    /// Told the inbox count after every add and remove.
    Event<int> OnAddRequest;
    /// `requests` has been built from the save.
    bool isFilled = false;
    /// The mailbox's claims whose goods this save already holds, so that a claim found unsettled after a restart is
    /// settled without paying it again.
    std::vector<std::string> paidMailClaims;

private:
    void Save();
    void AnnounceCount() const;
};
