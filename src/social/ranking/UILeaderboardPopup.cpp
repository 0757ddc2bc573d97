/*
 * Shows five rankings: players and clans, each worldwide and by country, and friends. OpenWindow
 * subscribes a drawing method to each list's event and then asks the server. An answer refills the
 * list's map, the event delivers it, and the drawing method rebuilds the rows under that list's
 * root. The worldwide player list takes another way, through the social controller's events. All
 * lists share one wait block and one connection notice, so any answer changes what is seen for the
 * whole popup.
 */
#include "social/ranking/UILeaderboardPopup.h"

#include "ui/widgets/UIEmptyListHint.h"

#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "social/ranking/UIGlobalRankClanItem.h"
#include "social/ranking/UIGlobalRankPlayerItem.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/widgets/UIEmptyListHint.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// The pause before a list that came without data leads to a new request.
constexpr float RepeatSeconds = 10;
constexpr char Offline[] = "联网提示";

// The member pointer names the key field, so players are filed by usertag and clans by clantag.
// Entries are only added or overwritten; callers clear the map first.
template <class Map, class Entry>
void Fill(Map& kept, const std::vector<Entry>& listed, std::string Entry::* key)
{
    // A tag listed twice keeps its first place and its later record.
    for (const Entry& entry : listed)
        kept[entry.*key] = entry;
}

/// Calls the popup's method if the popup still exists when the answer comes.
template <class Answer>
auto Handler(Ref<UILeaderboardPopup> popup, void (UILeaderboardPopup::*method)(const Answer&))
{
    // The method is called through a Ref held by the lambda, not a raw pointer, because the answer
    // may arrive long after the popup was closed.
    return [popup, method](const Answer& answer) {
        if (popup)
            (popup.Get()->*method)(answer);
    };
}

// Also writes to the log, so each refused request leaves a trace there.
bool IsOffline()
{
    if (GameServer::Instance().IsOnline())
        return false;
    Log(Offline);
    return true;
}

} // namespace

ENGINE_TYPE(UILeaderboardPopup, UIPopupWindow);

void UILeaderboardPopup::Describe(TypeBuilder<UILeaderboardPopup>& type)
{
    ENGINE_REQUIRED(type, playerItemRootGlobal, playerItemRootCountry, clanItemRootGlobal, clanItemRootCountry,
                    friendItemRoot, playerItemTemplate, myPlayerItemTemplate, clanItemTemplate, myClanItemTemplate,
                    friendItemTemplate, _lostConnectionBlock, _waitBlock);
}

// Each drawing method is subscribed before its list is requested, so an answer cannot come before
// there is someone to draw it. The first refused request ends the sequence, and the lists after it
// are not asked for.
void UILeaderboardPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    _lostConnectionBlock->SetActive(false);
    _waitBlock->SetActive(true);
    // Until an answer comes, a list without rows is not known to be empty, so the hints stay
    // hidden; drawing the list refreshes them.
    for (const Ref<SceneObject>& root :
         {playerItemRootGlobal, playerItemRootCountry, clanItemRootGlobal, clanItemRootCountry, friendItemRoot})
        if (const auto hint = root->GetComponentInParent<UIEmptyListHint>())
            hint->Hide();

    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    if (!social)
        return;
    // The controller hands over a reference, so this list is never null and cannot take the
    // missing-data path of BeginList.
    social->OnKelpGamesGlobalRanksPlayerListReady += [self = Ref(this)](const FriendInfoMap& players) {
        if (self)
            self->OnShowGlobalRankPlayerList(&players);
    };
    social->OnKelpGamesGlobalRanksPlayerListFailed += [self = Ref(this)] {
        if (self)
            self->EndWaitOnFailure();
    };
    // Offline nothing is asked, so nothing will end the wait: the page says so at once.
    if (!social->TryGetPersonalRankList(ListType::PersonalRankMonthGlobal, true))
        return ShowNoConnection();
    OnPlayerCountryRanksListReady += [self = Ref(this)](const FriendInfoMap* players) {
        if (self)
            self->OnShowCountryRankPlayerList(players);
    };
    if (!TryGetPlayerCountryRankList(ListType::PersonalRankMonthCountry, true))
        return ShowNoConnection();
    OnClanGlobalRanksListReady += [self = Ref(this)](const ClanInfoMap* clans) {
        if (self)
            self->OnShowClanGlobalRankList(clans);
    };
    if (!TryGetClanGlobalRankList(ListType::ClanRankMonthGlobal, true))
        return ShowNoConnection();
    OnClanCountryRanksListReady += [self = Ref(this)](const ClanInfoMap* clans) {
        if (self)
            self->OnShowClanCountryRankList(clans);
    };
    if (TryGetClanCountryRankList(ListType::ClanRankMonthCountry, true))
        TryUpdateFacebookFriendsList();
}

void UILeaderboardPopup::CloseWindow()
{
    Report({PopupCallbackType::None});
    UIPopupWindow::CloseWindow();
}

// Returns false only when offline. True means that an answer is on its way, not that it will
// succeed. Without `forceGet` the kept map is delivered at once, within this call, even if it is
// still empty. The three request methods that follow work the same way.
bool UILeaderboardPopup::TryGetPlayerCountryRankList(ListType RankType, bool forceGet)
{
    if (IsOffline())
        return false;
    if (!forceGet) {
        InvokeKelpCountryRankPlayerListReady(DictCountryRanksPlayersInfo);
        return true;
    }
    GameServer::Instance().RequestPersonalRankList(
        Handler(Ref(this), &UILeaderboardPopup::PlayerListCountryRankCallback), RankType);
    return true;
}

bool UILeaderboardPopup::TryGetClanGlobalRankList(ListType RankType, bool forceGet)
{
    if (IsOffline())
        return false;
    if (!forceGet) {
        InvokeKelpGlobalRankClanListReady(DictClanGlobalRanksInfo);
        return true;
    }
    // Worldwide and country clan lists use the same request; they differ in the country sent, the
    // list type and the callback.
    GameServer::Instance().RequestClanRankList(Handler(Ref(this), &UILeaderboardPopup::ClanGlobalRankListCallback),
                                               UnknownCountry, RankType);
    return true;
}

bool UILeaderboardPopup::TryGetClanCountryRankList(ListType RankType, bool forceGet)
{
    if (IsOffline())
        return false;
    if (!forceGet) {
        InvokeKelpCountryRankClanListReady(DictClanCountryRanksInfo);
        return true;
    }
    GameServer::Instance().RequestClanRankList(Handler(Ref(this), &UILeaderboardPopup::ClanCountryRankListCallback),
                                               CountryOfClanList(), RankType);
    return true;
}

// The list type is ignored, since the friend request takes none.
bool UILeaderboardPopup::TryGetFriendGlobalRankList(ListType /*RankType*/, bool forceGet)
{
    if (IsOffline())
        return false;
    if (!forceGet) {
        InvokeKelpFriendListReady(DictFriendRanksInfo);
        return true;
    }
    GameServer::Instance().RequestKelpFriendList(Handler(Ref(this), &UILeaderboardPopup::FriendRankListCallback));
    return true;
}

// Runs last in the opening sequence. The result of the request is not used, so going offline just
// before it changes nothing on the page.
void UILeaderboardPopup::TryUpdateFacebookFriendsList()
{
    OnFriendGlobalRanksListReady += [self = Ref(this)](const FriendInfoMap* players) {
        if (self)
            self->OnShowFriendGlobalRankList(players);
    };
    TryGetFriendGlobalRankList(ListType::PersonalRankMonthGlobal, true);
}

// A player with a clan tag and a loaded clan record gets the clan's location, anyone else the
// profile's country. UnknownCountry, which the worldwide clan request sends, is replaced by
// CountryOfUnknown so that the country list does not ask with the same value.
int UILeaderboardPopup::CountryOfClanList()
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    if (!social || !social->MyProfileInfo)
        return CountryOfUnknown;
    const UserProfileS& profile = *social->MyProfileInfo;
    // Before the clan's record came, the player's own country stands for the clan's.
    const int country =
        !profile.clantag.empty() && social->MyClanInfoS ? social->MyClanInfoS->location : profile.country;
    return country == UnknownCountry ? CountryOfUnknown : country;
}

void UILeaderboardPopup::RepeatRequest(float delay, ListType listType)
{
    StartRoutine(RepeatRoutine(delay, listType));
}

// Does nothing if the popup was closed or disabled during the delay.
Routine UILeaderboardPopup::RepeatRoutine(float delay, ListType listType)
{
    co_await Seconds(delay);
    if (!IsActiveAndEnabled())
        co_return;
    // Several lists may each have queued a repeat. The first to wake stops the others, so the
    // server gets one new request instead of one for each list. The request below follows without
    // a further wait.
    StopAllRoutines();
    if (const Ref<KelpSocialController> social = KelpSocialController::Instance())
        social->TryGetPersonalRankList(listType, true);
}

// A failed answer leaves the kept map alone. A good answer without data empties it and is still
// delivered, so the old rows go and the empty hint can show.
void UILeaderboardPopup::PlayerListCountryRankCallback(const KelpGamesFriendListResponse& response)
{
    if (!response.IsOk()) {
        Log("PlayerListCountryRankCallback: the answer failed");
        return EndWaitOnFailure();
    }
    DictCountryRanksPlayersInfo.clear();
    if (response.data)
        Fill(DictCountryRanksPlayersInfo, response.data->arrfriendinfo, &FriendInfoS::usertag);
    InvokeKelpCountryRankPlayerListReady(DictCountryRanksPlayersInfo);
}

void UILeaderboardPopup::ClanGlobalRankListCallback(const ClanGlobalRankListResponse& response)
{
    if (!response.IsOk()) {
        Log("ClanGlobalRankListCallback: the answer failed");
        EndWaitOnFailure();
        // Of the four callbacks only this one also opens the connection popup, so one outage does
        // not open it once for each list. Its answer needs no action, hence the empty handler.
        if (const auto lost =
                UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION))
            lost->OpenServerError([](const PopupCallbackParameters&) {});
        return;
    }
    DictClanGlobalRanksInfo.clear();
    if (response.data)
        Fill(DictClanGlobalRanksInfo, response.data->arrclaninfo, &ClanInfoS::clantag);
    InvokeKelpGlobalRankClanListReady(DictClanGlobalRanksInfo);
}

// Fills its own map, so the worldwide clan list stays available for delivery without a request.
void UILeaderboardPopup::ClanCountryRankListCallback(const ClanGlobalRankListResponse& response)
{
    if (!response.IsOk()) {
        Log("ClanCountryRankListCallback: the answer failed");
        return EndWaitOnFailure();
    }
    DictClanCountryRanksInfo.clear();
    if (response.data)
        Fill(DictClanCountryRanksInfo, response.data->arrclaninfo, &ClanInfoS::clantag);
    InvokeKelpCountryRankClanListReady(DictClanCountryRanksInfo);
}

void UILeaderboardPopup::FriendRankListCallback(const KelpGamesFriendListResponse& response)
{
    if (!response.IsOk()) {
        Log("FriendRankListCallback: the answer failed");
        return EndWaitOnFailure();
    }
    // Cleared before filling, or friends who have left the list would stay in it.
    DictFriendRanksInfo.clear();
    if (response.data)
        Fill(DictFriendRanksInfo, response.data->arrfriendinfo, &FriendInfoS::usertag);
    InvokeKelpFriendListReady(DictFriendRanksInfo);
}

// Called first by each drawing method, which may use its pointer only when this returns true. A
// null list shows the notice and queues a repeat of the personal ranking; a given one, even empty,
// takes the notice away.
bool UILeaderboardPopup::BeginList(bool given)
{
    _waitBlock->SetActive(false);
    if (!given) {
        _lostConnectionBlock->SetActive(true);
        RepeatRequest(RepeatSeconds, ListType::PersonalRankMonthGlobal);
        return false;
    }
    _lostConnectionBlock->SetActive(false);
    return true;
}

// Unlike BeginList, this queues no repeat, so the notice stays until some list is drawn or the
// window is opened again.
void UILeaderboardPopup::ShowNoConnection()
{
    _waitBlock->SetActive(false);
    _lostConnectionBlock->SetActive(true);
}

void UILeaderboardPopup::EndWaitOnFailure()
{
    // A failed list keeps its rows; the wait ends all the same when it was the first answer, and a list drawn later
    // takes the notice away again.
    if (_waitBlock->IsActiveSelf())
        ShowNoConnection();
}

// Rebuilds the rows from nothing. The place comes from the map's order and not from the record:
// the first entry gets `j` 0 and shows as place 1. No rewards are shown in this popup.
void UILeaderboardPopup::ShowPlayers(const FriendInfoMap& players, bool country)
{
    (country ? playerItemRootCountry : playerItemRootGlobal)->DestroyChildren();
    const std::string myTag = AppUtils::GetUserTag();
    int j = 0;
    for (const auto& [tag, player] : players) {
        // The player's own row is found by tag and made from a different template.
        const bool isMe = player.usertag == myTag;
        const auto row = country ? AddCountryPlayerItem(isMe) : AddGlobalPlayerItem(isMe);
        row->UpdatePlayerListItemUI(player, j++, false);
    }
    RefreshEmptyHint(country ? playerItemRootCountry : playerItemRootGlobal);
}

void UILeaderboardPopup::ShowClans(const ClanInfoMap& clans, bool country)
{
    (country ? clanItemRootCountry : clanItemRootGlobal)->DestroyChildren();
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    int j = 0;
    for (const auto& [tag, clan] : clans) {
        // The own clan is known only once its record has loaded; until then its row looks like any
        // other.
        const bool isMine = social && social->MyClanInfoS && clan.clantag == social->MyClanInfoS->clantag;
        const auto row = country ? AddCountryClanItem(isMine) : AddGlobalClanItem(isMine);
        row->UpdateClanListItemUI(clan, j++, false);
    }
    RefreshEmptyHint(country ? clanItemRootCountry : clanItemRootGlobal);
}

// The pointer is followed only after BeginList has found it non-null; the other drawing methods
// keep the same order.
void UILeaderboardPopup::OnShowGlobalRankPlayerList(const FriendInfoMap* players)
{
    if (BeginList(players))
        ShowPlayers(*players, false);
}

void UILeaderboardPopup::OnShowCountryRankPlayerList(const FriendInfoMap* players)
{
    if (BeginList(players))
        ShowPlayers(*players, true);
}

void UILeaderboardPopup::OnShowClanGlobalRankList(const ClanInfoMap* clans)
{
    if (BeginList(clans))
        ShowClans(*clans, false);
}

void UILeaderboardPopup::OnShowClanCountryRankList(const ClanInfoMap* clans)
{
    if (BeginList(clans))
        ShowClans(*clans, true);
}

// Friends have a single template, so the player gets no special row here, and each filled row may
// start a picture download.
void UILeaderboardPopup::OnShowFriendGlobalRankList(const FriendInfoMap* players)
{
    if (!BeginList(players))
        return;
    friendItemRoot->DestroyChildren();
    int j = 0;
    for (const auto& [tag, player] : *players)
        AddFriendItem()->UpdateFriendListItemUI(player, j++);
    RefreshEmptyHint(friendItemRoot);
}

// The hint sits on a parent of the list's root, and a page may have none. Called after the rows
// are added, so that it judges the new content.
void UILeaderboardPopup::RefreshEmptyHint(const Ref<SceneObject>& root)
{
    if (const auto hint = root->GetComponentInParent<UIEmptyListHint>())
        hint->Refresh();
}

// A copy takes over the template's hidden state, so it is switched on here; the template itself
// can stay hidden in the popup.
Ref<UIGlobalRankPlayerItem> UILeaderboardPopup::AddRow(const Ref<UIGlobalRankPlayerItem>& source,
                                                       const Ref<SceneObject>& root)
{
    const Ref<UIGlobalRankPlayerItem> row = Instantiate(source, root);
    row->Owner()->SetActive(true);
    return row;
}

Ref<UIGlobalRankClanItem> UILeaderboardPopup::AddRow(const Ref<UIGlobalRankClanItem>& source,
                                                     const Ref<SceneObject>& root)
{
    const Ref<UIGlobalRankClanItem> row = Instantiate(source, root);
    row->Owner()->SetActive(true);
    return row;
}

// The template follows from whose row it is and the root from the list, so both player lists share
// the same two templates.
Ref<UIGlobalRankPlayerItem> UILeaderboardPopup::AddGlobalPlayerItem(bool isMe)
{
    return AddRow(isMe ? myPlayerItemTemplate : playerItemTemplate, playerItemRootGlobal);
}

Ref<UIGlobalRankPlayerItem> UILeaderboardPopup::AddCountryPlayerItem(bool isMe)
{
    return AddRow(isMe ? myPlayerItemTemplate : playerItemTemplate, playerItemRootCountry);
}

Ref<UIGlobalRankClanItem> UILeaderboardPopup::AddGlobalClanItem(bool isMe)
{
    return AddRow(isMe ? myClanItemTemplate : clanItemTemplate, clanItemRootGlobal);
}

Ref<UIGlobalRankClanItem> UILeaderboardPopup::AddCountryClanItem(bool isMe)
{
    return AddRow(isMe ? myClanItemTemplate : clanItemTemplate, clanItemRootCountry);
}

Ref<UIGlobalRankPlayerItem> UILeaderboardPopup::AddFriendItem()
{
    return AddRow(friendItemTemplate, friendItemRoot);
}

// Handlers receive the address of the popup's own map. They have to use it during the call and not
// keep it, because the next answer clears and refills that map.
void UILeaderboardPopup::InvokeKelpCountryRankPlayerListReady(const FriendInfoMap& players)
{
    OnPlayerCountryRanksListReady.Deliver(&players);
}

void UILeaderboardPopup::InvokeKelpGlobalRankClanListReady(const ClanInfoMap& clans)
{
    OnClanGlobalRanksListReady.Deliver(&clans);
}

void UILeaderboardPopup::InvokeKelpCountryRankClanListReady(const ClanInfoMap& clans)
{
    OnClanCountryRanksListReady.Deliver(&clans);
}

void UILeaderboardPopup::InvokeKelpFriendListReady(const FriendInfoMap& players)
{
    OnFriendGlobalRanksListReady.Deliver(&players);
}
