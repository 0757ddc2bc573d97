#pragma once

#include "engine/data/OrderedMap.h"
#include "social/KelpSocialController.h"
#include "social/records/SocialRecords.h"
#include "ui/windows/UIPopupWindow.h"

class UIGlobalRankClanItem;
class UIGlobalRankPlayerItem;

/// Clans by clan tag, in the order of the answer that listed them.
using ClanInfoMap = engine::OrderedMap<std::string, ClanInfoS>;

/// Five rankings side by side: players of the world and of the player's country, clans of the world and of the
/// country, and the player's in-game friends. Every opening asks for all five anew, and each list is drawn as soon as
/// its answer comes; the template decides which of them shows. The world's players are kept by the social controller.
class UILeaderboardPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "LeaderboardPopup";
    /// A country that the server does not rank clans of stands for this one.
    static constexpr int UnknownCountry = 999;
    static constexpr int CountryOfUnknown = 225;

    static void Describe(TypeBuilder<UILeaderboardPopup>& type);

    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    /// Reports `None`; the requests under way go on.
    void CloseWindow() override;

    void SetData(ListType /*playerListType*/) {}

    /// False, asking nothing, while the server is offline. Not forced, it announces the kept list at once.
    bool TryGetPlayerCountryRankList(ListType RankType, bool forceGet);
    bool TryGetClanGlobalRankList(ListType RankType, bool forceGet);
    bool TryGetClanCountryRankList(ListType RankType, bool forceGet);
    /// `RankType` is not sent: the server knows the player's friends.
    bool TryGetFriendGlobalRankList(ListType RankType, bool forceGet);
    void TryUpdateFacebookFriendsList();
    /// After `delay` seconds, while it is still open, asks again for the world's players.
    void RepeatRequest(float delay, ListType listType);

    void PlayerListCountryRankCallback(const KelpGamesFriendListResponse& response);
    void ClanGlobalRankListCallback(const ClanGlobalRankListResponse& response);
    void ClanCountryRankListCallback(const ClanGlobalRankListResponse& response);
    void FriendRankListCallback(const KelpGamesFriendListResponse& response);

    /// Null stands for a list that did not come.
    void OnShowGlobalRankPlayerList(const FriendInfoMap* players);
    void OnShowCountryRankPlayerList(const FriendInfoMap* players);
    void OnShowClanGlobalRankList(const ClanInfoMap* clans);
    void OnShowClanCountryRankList(const ClanInfoMap* clans);
    void OnShowFriendGlobalRankList(const FriendInfoMap* players);

    Ref<UIGlobalRankPlayerItem> AddGlobalPlayerItem(bool isMe);
    Ref<UIGlobalRankPlayerItem> AddCountryPlayerItem(bool isMe);
    Ref<UIGlobalRankClanItem> AddGlobalClanItem(bool isMe);
    Ref<UIGlobalRankClanItem> AddCountryClanItem(bool isMe);
    Ref<UIGlobalRankPlayerItem> AddFriendItem();

    void InvokeKelpCountryRankPlayerListReady(const FriendInfoMap& players);
    void InvokeKelpGlobalRankClanListReady(const ClanInfoMap& clans);
    void InvokeKelpCountryRankClanListReady(const ClanInfoMap& clans);
    void InvokeKelpFriendListReady(const FriendInfoMap& players);

    /// The country whose clans the country list shows: the clan's, for a player in one, else the player's own.
    static int CountryOfClanList();

    OneShotCallback<const FriendInfoMap*> OnPlayerCountryRanksListReady;
    FriendInfoMap DictCountryRanksPlayersInfo;
    OneShotCallback<const ClanInfoMap*> OnClanGlobalRanksListReady;
    ClanInfoMap DictClanGlobalRanksInfo;
    OneShotCallback<const ClanInfoMap*> OnClanCountryRanksListReady;
    ClanInfoMap DictClanCountryRanksInfo;
    OneShotCallback<const FriendInfoMap*> OnFriendGlobalRanksListReady;
    FriendInfoMap DictFriendRanksInfo;

private:
    Routine RepeatRoutine(float delay, ListType listType);
    /// Hides the wait sign and tells whether a list came; without one, shows the lost connection and asks again.
    bool BeginList(bool given);
    void ShowNoConnection();
    void EndWaitOnFailure();
    void ShowPlayers(const FriendInfoMap& players, bool country);
    void ShowClans(const ClanInfoMap& clans, bool country);
    /// Has the page of the list under `root` say whether the list came back empty.
    static void RefreshEmptyHint(const Ref<SceneObject>& root);
    static Ref<UIGlobalRankPlayerItem> AddRow(const Ref<UIGlobalRankPlayerItem>& source, const Ref<SceneObject>& root);
    static Ref<UIGlobalRankClanItem> AddRow(const Ref<UIGlobalRankClanItem>& source, const Ref<SceneObject>& root);

    Ref<SceneObject> playerItemRootGlobal, playerItemRootCountry, clanItemRootGlobal, clanItemRootCountry,
        friendItemRoot;
    Ref<UIGlobalRankPlayerItem> playerItemTemplate, myPlayerItemTemplate;
    Ref<UIGlobalRankClanItem> clanItemTemplate, myClanItemTemplate;
    Ref<UIGlobalRankPlayerItem> friendItemTemplate;
    Ref<SceneObject> _lostConnectionBlock, _waitBlock;
};
