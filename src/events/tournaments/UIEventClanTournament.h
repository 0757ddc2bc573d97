#pragma once

#include "engine/data/OrderedMap.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "social/OneShotCallback.h"
#include "social/SocialEventState.h"
#include "ui/windows/UIPopupWindow.h"

namespace engine {
class Text;
} // namespace engine

class GiftsInBoxPack;
class UIGlobalRankClanItem;
class UIGlobalRankPlayerItem;
class UIUpdater;

/// Clans by clan tag, in the order of the answer that listed them.
using ClanInfoMap = engine::OrderedMap<std::string, ClanInfoS>;

/// The clan tournament: its countdown, the ranking of the clans, the ranking of the own clan's members, the coins that
/// the own clan's place earns and, once it has finished, the button that claims them. Every opening asks for both
/// rankings anew; they may answer in either order.
class UIEventClanTournament : public UIPopupWindow {
public:
    static constexpr char NameId[] = "EventClanTournamentPopup";
    /// The player's place among the members at the last display, counted from 1.
    static constexpr char PreRankKey[] = "ClanTourPreRank";
    /// What the clan list stores once it shows the own clan.
    static constexpr char RankKey[] = "ClanTourRank";
    static constexpr int RewardedPlaces = 5;

    static void Describe(TypeBuilder<UIEventClanTournament>& type);

    void SetData(SocialEventState state);
    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    void SetTournamentState(bool finishedFlag = false);
    void UpdateClanTourCountDownIcon();
    /// The countdown has ended: the tournament is finished, and the window opens again with the claim button.
    void FinishClanTour();

    /// False while the server is offline. Not forced, they announce the kept list at once.
    bool TryGetClanTournamentList(ListType RankType, bool forceGet);
    bool TryGetClanMemberList(ListType RankType, bool forceGet);
    void TargetClanTournamentListCallback(const ClanGlobalRankListResponse& response);
    void TargetClanMemberListCallback(const KelpGamesClanMemberListResponse& response);
    void InvokeKelpTournamentClanListReady(const ClanInfoMap& clans);
    void InvokeKelpClanMemberListReady(const FriendInfoMap& members);
    /// Null stands for a list that did not come.
    void OnShowClanTournamentList(const ClanInfoMap* clans);
    void OnShowClanMemberList(const FriendInfoMap* members);
    Ref<UIGlobalRankClanItem> AddTournamentClanItem(bool isMe);
    Ref<UIGlobalRankPlayerItem> AddClanMemberItem(bool isMe);
    void RepeatRequest(float delay, ListType listType);
    /// Coming back to the front asks for nothing: the lists of the opening stand.
    void OnApplicationFocus(bool focused) override;

    void InitGifts();
    Asset<GiftsInBoxPack> GetPresetPack(int index);
    /// The box of a place; `onGranted` runs in the save that pays it. False when no box came.
    bool OnOpenGiftBox(int rank, Action onGranted = {});
    /// Pays a granted claim once: the box of the clan's place, or nothing for a place without a reward.
    void PayClaim(const std::string& tournament, int place);
    void ClaimClanTourRewards();
    void RemoteTriggerCallback(const RemoteTriggerResponse& response);
    /// A claim kept from an earlier run whose tournament the check no longer tells of: the server granted it and its
    /// answer was lost, so it is sent again and its box comes.
    void ResumeOpenClaim(const std::string& checkedTag);

    void OnClickClaim();
    void OnClickTipsButton();
    void OnClickCloseButton();
    void OnInfoAlertWindowClosed(PopupCallbackParameters) {}
    bool CloseClanTour() const { return closeclantour; }

    /// The coins of a clan's place counted from 1; 0 for none.
    static int RewardCoins(int clanRank);

    int PlayerRank() const { return playerRank; }
    int ClanRank() const { return clanRank; }
    SocialEventState ShownState() const { return socialEventState; }

    OneShotCallback<const FriendInfoMap*> OnClanMemberListReady;
    FriendInfoMap DictClanMemberInfo;
    OneShotCallback<const ClanInfoMap*> OnClanTournamentListReady;
    ClanInfoMap DictClanTournamentInfo;

private:
    static int StoredRank(const char* key, int rows);
    /// Listens for the clan list and asks for it; a list that cannot be asked for is delivered as missing at once.
    bool AskForClanList(ListType listType);
    /// Listens for the member list and asks for it; a list that cannot be asked for is delivered as missing at once.
    void AskForMemberList();

    int preRank = -1;
    int playerRank = -1;
    int clanRank = -1;
    Ref<SceneObject> clanMemberListRoot, clanItemRootTournament;
    Ref<UIGlobalRankPlayerItem> _ClanMemberItemPrefab, _ClanMemberItemPrefabMy;
    Ref<UIGlobalRankClanItem> _TournamentClanItemPrefab, _TournamentClanItemPrefabMy;
    bool closeclantour = false;
    std::vector<Ref<UIGlobalRankPlayerItem>> globalPlayerList;
    Ref<UIGlobalRankPlayerItem> myPlayerItem;
    std::vector<Ref<UIGlobalRankClanItem>> globalClanList;
    Ref<UIGlobalRankClanItem> myClanItem;
    Ref<SceneObject> _bottomButton;
    Ref<engine::Text> _bottomButtonText;
    Ref<SceneObject> closeButton, _bannerPanel, _rewardPanel;
    Ref<engine::Text> ranktext, cointext;
    Ref<SceneObject> noRewardPanel, curReward;
    Ref<engine::Text> _coundownText;
    Ref<UIUpdater> _tourTimeTimer;
    Ref<SceneObject> _lostConnectionBlock, _waitBlock;
    bool gotRequestsError = false;
    /// The member list did not come, or was not asked for, since the last opening.
    bool membersMissing = false;
    /// A new try for the lists is waiting.
    bool retryPending = false;
    /// Count the list requests, so that an answer can tell whether it is the latest of its kind.
    int clanListAsked = 0, memberListAsked = 0;
    SocialEventState socialEventState = SocialEventState::None;
    /// The kept claim sent again at this run's check, so that later checks do not send it twice.
    std::string resumedClaim;
};
