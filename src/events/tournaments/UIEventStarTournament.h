#pragma once

#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "social/OneShotCallback.h"
#include "social/SocialEventState.h"
#include "ui/windows/UIPopupWindow.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

class GiftNode;
class GiftsInBoxPack;
class GiftsPack;
class UICommonRewardGift;
class UIGlobalRankPlayerItem;
class UIUpdater;

/// The star tournament of the player's group: its countdown, the ranking with the player's own row climbing from the
/// place of the last visit, the reward of the place and the buttons to play on, claim it or go on to the next one.
/// The tournament's state is the social controller's; the window shows it and moves it on when the countdown ends or
/// a claim is paid.
class UIEventStarTournament : public UIPopupWindow {
public:
    static constexpr char NameId[] = "EventStarTournamentPopup";
    /// The player's place at the last display of the ranking, counted from 1.
    static constexpr char PreRankKey[] = "StarTourPreRank";
    /// Places up to this one win a reward.
    static constexpr int RewardedPlaces = 10;

    static void Describe(TypeBuilder<UIEventStarTournament>& type);

    void SetData(SocialEventState state);
    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    /// Applies the shown state to the panels and buttons, then starts or stops the countdown.
    void SetTournamentState(bool finishedFlag = false);
    void UpdateStarTourCountDownIcon();
    /// The countdown has ended: the tournament is finished, and the window opens again to show it.
    void FinishStar();

    /// False while the server is offline. Not forced, it announces the kept ranking at once.
    bool TryGetPlayerStarTourmentList(ListType RankType, bool forceGet);
    void PlayerListCallback(const KelpGamesFriendListResponse& response);
    void InvokeKelpPlayerListReady(const FriendInfoMap& players);
    /// Null stands for a ranking that did not come.
    void OnShowPlayerList(const FriendInfoMap* players);
    void RepeatRequest(float delay, ListType listType);

    void ClaimStarTourRewards();
    void RemoteTriggerCallback(const RemoteTriggerResponse& response);
    /// A claim kept from an earlier run whose tournament the check no longer tells of: the server granted it and its
    /// answer was lost, so it is sent again and its box comes.
    void ResumeOpenClaim(const std::string& checkedTag);

    Ref<UIGlobalRankPlayerItem> AddPlayerItem(bool isMe);
    /// The own row's climb from the row of the last visit to its new one, both counted from 0.
    Routine ScrollToItem(int preIndex, int newIndex);
    /// Closes the reward bubbles of every row but the one at that place; -1 closes them all.
    void DisableAllBubbles(int index);
    void DisableBannerFX(bool disable);
    void InitGifts();
    Asset<GiftsInBoxPack> GetPresetPack(int index);
    /// The box of a place; `onGranted` runs in the save that pays it. False when no box came.
    bool OnOpenGiftBox(int rank, Action onGranted = {});
    /// Pays a granted claim once: the box of the place, or nothing for a place without a reward.
    void PayClaim(const std::string& tournament, int place);

    void OnClickBottomButton();
    void OnClickClaimButton();
    void OnClickContinueButton();
    void OnClickTipsButton();
    void OnClickCloseButton();
    void OnInfoAlertWindowClosed(PopupCallbackParameters) {}

    /// Grants the gift of the player's place from the window's own pack and flies it to the town screen.
    void OnApplyGiftPack();
    Routine PlayCoinsAnimationsRoutine(Asset<GiftNode> gift);
    Routine PlayBoostersAnimationsRoutine(Asset<GiftNode> gift);
    Routine PlayParticles(std::string type, Vec3 position);
    void SpeedUpAni(bool isSpeedUp);
    void ResetAniObject(bool enable);
    /// Destroys the rows and flying copies and gives back the game's speed.
    void CleanObject();

    void OnApplicationFocus(bool focused) override;

    /// The reward picture of a place counted from 1, or -1 for none.
    static int RewardPicture(int rank);
    /// The name of the gift pack of a place counted from 1; empty for none.
    static std::string RewardPackName(int rank);

    int PlayerRank() const { return playerRank; }
    bool IsAnimationPlayed() const { return isAnimationPlayed; }
    SocialEventState ShownState() const { return socialEventState; }

    OneShotCallback<const FriendInfoMap*> OnPlayerStarTournamentListReady;
    FriendInfoMap DictStarTournamentPlayersInfo;
    std::vector<Ref<UIGlobalRankPlayerItem>> globalPlayerList;

private:
    static void Show(const Ref<engine::Button>& button, bool shown);
    void FinishedButtons(bool claimable);
    void OpenPreWarm(bool isEnrolled);
    /// Moves a flying copy to the target, and lets it go when it is there.
    void Fly(Ref<SceneObject> copy, Vec3 target);

    int preRank = -1;
    float preSpeed = 1;
    Ref<UICommonRewardGift> commonRewardGift;
    int playerRank = -1;
    Asset<GiftsPack> rewardsPack;
    float Isize = 0.6f;
    Ref<engine::CanvasGroup> giftRoot;
    Ref<engine::Text> RankText;
    Ref<SceneObject> coinHitEffect;
    std::vector<engine::Tween> _startedTweens;
    bool isAnimationPlayed = false;
    Ref<UIGlobalRankPlayerItem> _PlayerItemPrefab;
    Ref<UIGlobalRankPlayerItem> myPlayerItem;
    Ref<SceneObject> _bannerPanel, _rewardPanel, bottomPanel, noRewardPanel;
    Ref<engine::Text> _coundownText;
    Ref<UIUpdater> _tourTimeTimer;
    Ref<SceneObject> _lostConnectionBlock, _waitBlock;
    Ref<engine::Image> curRewardImage;
    std::vector<Asset<engine::Sprite>> curRewardSp;
    Ref<engine::Button> closeBtn, playOnBtn, claimedBtn, continueBtn;
    Ref<SceneObject> bannerPanelFX;
    bool gotRequestsError = false;
    /// Counts the ranking requests, so that an answer can tell whether it is the latest.
    int rankingAsked = 0;
    SocialEventState socialEventState = SocialEventState::None;
    Ref<engine::RectTransform> scrollContent, ScrollViewRect;
    Ref<SceneObject> scrollMask, itemAniContainer;
    engine::Curve scaleUpItemCurve, scaleDownItemCurve;
    Ref<engine::Image> blackScreen;
    Ref<SceneObject> itemRoseFX;
    /// The kept claim sent again at this run's check, so that later checks do not send it twice.
    std::string resumedClaim;
};
