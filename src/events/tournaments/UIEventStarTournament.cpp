/*
 * Shows the star tournament's ranking, plays the player's climb since the last display and pays
 * the reward of a finished tournament. OpenWindow asks the server for the list; the answer runs
 * through PlayerListCallback to OnShowPlayerList, which builds the rows and starts ScrollToItem.
 * Once the tournament has finished, ClaimStarTourRewards sends the claim and RemoteTriggerCallback
 * settles it, paying through a gift box. OnApplyGiftPack is a separate path that pays from the
 * window's own pack and flies the reward to its counter. The window's socialEventState picks the
 * panels, while the social controller's state decides about countdown, claims and buttons.
 */
#include "events/tournaments/UIEventStarTournament.h"

#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/InvokeHelper.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayout.h"
#include "events/daily/DailyBonusController.h"
#include "events/tournaments/TournamentClaims.h"
#include "events/tournaments/TournamentWindows.h"
#include "events/tournaments/UIEventPreWarmPopup.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "player/CurrencySettings.h"
#include "player/HeldSaves.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsInBoxPack.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/GiftViews.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "server/GameServer.h"
#include "social/ranking/UIGlobalRankPlayerItem.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using TournamentWindows::Handler;
using TournamentWindows::Social;
using TournamentWindows::Town;

namespace {

constexpr float Tick = 1;
constexpr float NoListRetrySeconds = 10;
constexpr float FocusRetrySeconds = 5;
constexpr float FastSpeed = 2;

// The rank climb.
constexpr float ClimbStartPause = 0.5f;
// The hold counts from the start of the growth: 0.5 s to grow by a tenth, then 0.3 s at full size
// before the row leaves the list.
constexpr float PulseScale = 1.1f, PulseUpSeconds = 0.5f, PulseHold = 0.8f;
// The dimming is lifted after a delay as long as PulseDownSeconds, so the screen brightens once
// the row has shrunk back.
constexpr float DimAlpha = 0.3f, DimSeconds = 0.2f, UndimDelay = 0.3f;
// The wait equals the time of the first rank count, so the second count starts when the first is
// over. The lift itself takes 0.15 s longer and ends while the list is already moving.
constexpr float RankCountSeconds = 0.35f, LongLiftSeconds = 0.5f, LongLiftWait = 0.35f;
// A row costs 0.1 s, so a climb of 3 rows takes 0.3 s and ends within the fixed wait of a short
// climb.
constexpr float SecondsPerRow = 0.1f, ShortClimbWait = 0.5f;
constexpr float PulseDownSeconds = 0.3f, RoseSeconds = 0.5f;
constexpr char ClimbSound[] = "rankclimb", RoseSound[] = "rankrose";
// OnShowPlayerList stops and starts the climb under this name, so a new list replaces a climb
// still running.
constexpr char ClimbRoutine[] = "ScrollToItem";
/// Below this row the list opens at its top.
constexpr int TopRows = 6;
/// From this row on, a long climb lands one row lower.
constexpr int DeepRow = 29;

// The reward flights.
constexpr int MostCopies = 10;
// A copy reaches its height 0.1 s before its side position, which bends the end of its path. It
// lives for 1 s, longer than both moves.
constexpr float SecondsPerCopy = 0.1f, BeforeFlight = 0.6f, FlyX = 0.6f, FlyY = 0.5f, CopyLife = 1;
// The coin counter waits 1 s before it counts, so the first copies have landed by then.
constexpr float CounterDelay = 1, AfterFlight = 1, FadeOut = 0.3f, ParticleDelay = 1;
constexpr char CoinsGift[] = "Coins";
/// Where older saves marked the tournament whose gift of the window's own pack had been granted.
constexpr char OldGrantedKey[] = "StarTourGiftGranted";

/// A place counted from 1 and its reward: picture and the box-size part of the pack name.
struct PlaceReward {
    // Index into curRewardSp, counted from 0.
    int picture;
    GiftBoxSize size;
};
// Ordered by place: entry 0 belongs to place 1. Places after these, up to RewardedPlaces, share
// the reward below.
constexpr PlaceReward TopRewards[] = {{0, GiftBoxSize::Big}, {1, GiftBoxSize::Medium}, {2, GiftBoxSize::Small}};
constexpr PlaceReward SharedReward = {3, GiftBoxSize::StarTour};

// Place 2 gives entry 1, the medium box with picture 1; place 4 lies past the three entries and
// gets the shared reward if it is still rewarded. A place below 1 or past RewardedPlaces has none,
// which also covers a rank not yet known.
std::optional<PlaceReward> RewardOf(int rank)
{
    if (rank < 1 || rank > UIEventStarTournament::RewardedPlaces)
        return std::nullopt;
    return rank <= std::ssize(TopRewards) ? TopRewards[rank - 1] : SharedReward;
}

// A missing social controller reads as no tournament, so callers need no null check of their own.
SocialEventState SocialState()
{
    const KelpSocialController* social = Social();
    return social ? social->StarTourEventState : SocialEventState::None;
}

/// The tournament and group of the player's last check, without the place.
std::string TournamentKey()
{
    const KelpSocialController* social = Social();
    const std::string tag = social ? social->LastStarTourTagAndGroup : std::string();
    // The place is the part after the last underscore: "a_b_7" becomes "a_b". A tag without an
    // underscore is kept whole, and an empty one stays empty.
    return tag.substr(0, tag.rfind('_') == std::string::npos ? tag.size() : tag.rfind('_'));
}

void SetAnchoredY(const Ref<RectTransform>& rect, float y)
{
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

} // namespace

ENGINE_TYPE(UIEventStarTournament, UIPopupWindow);

void UIEventStarTournament::Describe(TypeBuilder<UIEventStarTournament>& type)
{
    ENGINE_FIELDS(type, preRank, preSpeed, commonRewardGift, playerRank, rewardsPack, Isize, giftRoot, RankText,
                  coinHitEffect, isAnimationPlayed, _PlayerItemPrefab, myPlayerItem, _bannerPanel, _rewardPanel,
                  bottomPanel, noRewardPanel, _coundownText, _tourTimeTimer, _lostConnectionBlock, _waitBlock,
                  curRewardImage, curRewardSp, closeBtn, playOnBtn, claimedBtn, continueBtn, bannerPanelFX,
                  gotRequestsError, socialEventState, scrollContent, ScrollViewRect, scrollMask, itemAniContainer,
                  scaleUpItemCurve, scaleDownItemCurve, blackScreen, itemRoseFX);
    ENGINE_METHODS(type, OnClickBottomButton, OnClickClaimButton, OnClickContinueButton, OnClickTipsButton,
                   OnClickCloseButton, OnApplyGiftPack);
}

// Gives -1 for a place without a reward; InitGifts takes this as the sign to show the no-reward
// panel.
int UIEventStarTournament::RewardPicture(int rank)
{
    const auto reward = RewardOf(rank);
    return reward ? reward->picture : -1;
}

// Place 1 gives "StarTourReward_Big". The name is built from the enum's own names, so renaming a
// GiftBoxSize value changes which pack is looked up. A place without a reward gives an empty name.
std::string UIEventStarTournament::RewardPackName(int rank)
{
    const auto reward = RewardOf(rank);
    return reward ? Format("StarTourReward_{0}", EnumName(reward->size)) : std::string();
}

// Switches the button's whole object, and tolerates a template that lacks the button.
void UIEventStarTournament::Show(const Ref<Button>& button, bool shown)
{
    if (button)
        button->Owner()->SetActive(shown);
}

// Opening and state.

void UIEventStarTournament::SetData(SocialEventState state)
{
    // Stored first, because SetTournamentState reads the member and not an argument.
    socialEventState = state;
    SetTournamentState();
}

void UIEventStarTournament::OpenWindow()
{
    // A climb cut short by an earlier closing may have left the dimming on.
    ResetAniObject(false);
    // Remembered here because CleanObject sets the time scale back to this value when the window
    // closes.
    preSpeed = GameController::Instance()->GameSpeed;
    Log("preSpeed = {}", preSpeed);
    UIPopupWindow::OpenWindow();
    GameController::Instance()->HideGameUIHud();

    _lostConnectionBlock->SetActive(false);
    gotRequestsError = true;
    // The mask stays on until ScrollToItem is ready to place the list, and the wait sign until
    // OnShowPlayerList gets an answer, good or bad.
    scrollMask->SetActive(true);
    _waitBlock->SetActive(true);
    DisableBannerFX(false);

    // The window's own pack is the shared one of the places' rewards unless its template names another.
    if (!rewardsPack)
        if (const Asset<AllGiftsPacks>& packs = GameController::Instance()->AllGiftsPacks())
            rewardsPack = std::dynamic_pointer_cast<GiftsPack>(packs->GetPack("StarTourReward"));
    globalPlayerList.clear();
    // An opening that never got its ranking leaves its handler behind; this opening draws the list once.
    OnPlayerStarTournamentListReady.Clear();
    OnPlayerStarTournamentListReady += [self = Ref(this)](const FriendInfoMap* players) {
        if (self)
            self->OnShowPlayerList(players);
    };
    // A ranking that cannot be asked for shows the lost connection rather than a wait that never ends.
    if (!TryGetPlayerStarTourmentList(ListType::StarTournamentPlayer, true))
        OnPlayerStarTournamentListReady.Deliver(nullptr);
}

void UIEventStarTournament::CloseWindow()
{
    // The rows and the dimming go and the game speed comes back before the base class closes the
    // window.
    CleanObject();
    UIPopupWindow::CloseWindow();
}

// Sets panels and buttons from the window's own copy of the state. PreOpenCountDown leaves them as
// they were, and the flag passed in is not used.
void UIEventStarTournament::SetTournamentState(bool)
{
    switch (socialEventState) {
    case SocialEventState::None: _lostConnectionBlock->SetActive(true); break;
    case SocialEventState::PreOpenCountDown: break;
    case SocialEventState::Opening:
        _bannerPanel->SetActive(true);
        _rewardPanel->SetActive(false);
        bottomPanel->SetActive(false);
        Show(playOnBtn, true);
        Show(closeBtn, true);
        Show(claimedBtn, false);
        Show(continueBtn, false);
        break;
    case SocialEventState::Finished:
        bottomPanel->SetActive(true);
        _rewardPanel->SetActive(true);
        _bannerPanel->SetActive(false);
        // A first choice, made before the player's place is known. FinishedButtons corrects it
        // when the ranking arrives.
        Show(claimedBtn, true);
        Show(playOnBtn, false);
        Show(continueBtn, false);
        // The claim may be refused or never answered, so the window must still close.
        Show(closeBtn, true);
        break;
    }
    // The countdown asks the social controller for the state, not the window's copy used above.
    UpdateStarTourCountDownIcon();
}

void UIEventStarTournament::UpdateStarTourCountDownIcon()
{
    const SocialEventState state = SocialState();
    if (state == SocialEventState::None || state == SocialEventState::Finished) {
        _tourTimeTimer->StopUpdater();
        _coundownText->SetText(Language::Get("Countdown.finished"));
        return;
    }
    const auto tick = [self = Ref(this)] {
        if (!self)
            return;
        const KelpSocialController* social = Social();
        const std::int64_t end = social ? social->StarTournamentCountDownEndTime : 0;
        // Without a controller the end counts as 0, which lies far in the past and ends the
        // countdown at this tick.
        const int seconds = static_cast<int>(end - DateTimeUtils::GetCurrentTime());
        self->_coundownText->SetText(UIAnimationAssistant::GetTimeFormatInLongString(seconds));
        if (seconds < 1) {
            // The updater stops before FinishStar, so one countdown finishes the tournament once.
            self->_tourTimeTimer->StopUpdater();
            self->FinishStar();
        }
    };
    _tourTimeTimer->StartUpdater(tick, Tick);
    // The time shows at once; the first tick comes a second later.
    if (const KelpSocialController* social = Social())
        _coundownText->SetText(UIAnimationAssistant::GetTimeFormatInLongString(
            std::max(0, static_cast<int>(social->StarTournamentCountDownEndTime - DateTimeUtils::GetCurrentTime()))));
}

void UIEventStarTournament::FinishStar()
{
    // The state is written before SetTournamentState runs below. That call comes back to
    // UpdateStarTourCountDownIcon, which then takes its finished branch instead of starting
    // another countdown on an end already past.
    if (KelpSocialController* social = Social())
        social->StarTourEventState = SocialEventState::Finished;
    if (const Ref<UIGameWindow> town = Town()) {
        town->UpdateStarTourIcon(-1);
        town->StarTourRankReset();
        GameController::GetProgress().StarEventTour = SocialEventState::Finished;
    }
    // The window's copy is taken from the controller again. Without a controller it becomes None,
    // and the lost connection shows.
    socialEventState = SocialState();
    SetTournamentState();
    // The countdown ends while the window shows: it opens again on the finished list and still answers whoever opened
    // it, who gives the town its buttons back.
    if (IsWindowVisible())
        OpenWindow();
    else
        OpenPopup();
}

// The ranking.

bool UIEventStarTournament::TryGetPlayerStarTourmentList(ListType RankType, bool forceGet)
{
    // False means that no list will be delivered for this call; OpenWindow answers it by
    // delivering null itself.
    if (!GameServer::Instance().IsOnline()) {
        Log("TryGetPlayerStarTourmentList: offline");
        return false;
    }
    // A list already held is delivered at once, before this method returns, so a handler has to be
    // registered beforehand.
    if (!forceGet && !DictStarTournamentPlayersInfo.empty()) {
        InvokeKelpPlayerListReady(DictStarTournamentPlayersInfo);
        return true;
    }
    // An answer to an earlier request belongs to an opening that is over: only the latest one is drawn.
    const int asked = ++rankingAsked;
    return GameServer::Instance().RequestPersonalRankList(
        [self = Ref(this), asked](const KelpGamesFriendListResponse& response) {
            // If the window asks as number 1, closes and asks again as number 2, the late answer
            // to 1 finds the counter at 2 and is dropped.
            if (self && asked == self->rankingAsked)
                self->PlayerListCallback(response);
        },
        RankType);
}

// A failed answer delivers null and leaves the last list untouched. A good answer without data
// delivers an empty map, which shows no rows but does not count as a lost connection.
void UIEventStarTournament::PlayerListCallback(const KelpGamesFriendListResponse& response)
{
    if (!response.IsOk()) {
        Log("PlayerListCallback: the ranking did not come");
        OnPlayerStarTournamentListReady.Deliver(nullptr);
        return;
    }
    DictStarTournamentPlayersInfo.clear();
    if (response.data) {
        for (const FriendInfoS& player : response.data->arrfriendinfo) {
            Log("star tournament: {} {}", player.usertag, player.totalscore);
            // A tag listed twice keeps its first place and its later record.
            DictStarTournamentPlayersInfo[player.usertag] = player;
        }
    }
    InvokeKelpPlayerListReady(DictStarTournamentPlayersInfo);
}

void UIEventStarTournament::InvokeKelpPlayerListReady(const FriendInfoMap& players)
{
    // The handlers get a pointer to the map and no copy of their own, so they should read it
    // during the call.
    OnPlayerStarTournamentListReady.Deliver(&players);
}

void UIEventStarTournament::RepeatRequest(float delay, ListType)
{
    InvokeHelper::Invoke(
        [self = Ref(this)] {
            // The window's routines are its climb and its reward flights: they are left to end.
            if (self && self->gotRequestsError && self->IsActiveAndEnabled())
                Log("UIEventStarTournament: the ranking is asked for again at the next opening");
        },
        delay);
}

void UIEventStarTournament::OnApplicationFocus(bool focused)
{
    if (focused)
        RepeatRequest(FocusRetrySeconds, ListType::StarTournamentPlayer);
}

// Null stands for a ranking that did not come. Otherwise the rows are rebuilt from nothing, the
// player's place is found, and the climb starts from the place stored at the last display.
void UIEventStarTournament::OnShowPlayerList(const FriendInfoMap* players)
{
    Log("OnShowPlayerList");
    _waitBlock->SetActive(false);
    if (!players) {
        _lostConnectionBlock->SetActive(true);
        RepeatRequest(NoListRetrySeconds, ListType::StarTournamentPlayer);
        return;
    }
    _lostConnectionBlock->SetActive(false);
    // A climb of an earlier display would move rows that are gone.
    StopRoutine(ClimbRoutine);
    // The old rows are destroyed together with the references to them, so neither the bubbles nor
    // the climb can reach a row of the earlier list.
    scrollContent->Owner()->DestroyChildren();
    globalPlayerList.clear();
    myPlayerItem = nullptr;

    const int rows = static_cast<int>(players->size());
    // The last place is read before the loop overwrites it. With 30 rows, a stored 45 or nothing
    // stored becomes 30, so the climb starts from the bottom row. An empty list gives 0, but then
    // there is no row of the player and no climb.
    preRank = KeyValueStore::GetInt(PreRankKey, -1);
    if (preRank < 1 || preRank > rows)
        preRank = rows;

    const std::string me = AppUtils::GetUserTag(false);
    // The place is the position in the map's own order, counted from 1; nothing is sorted by score
    // here.
    int b = 1;
    for (const auto& [tag, player] : *players) {
        const bool isMe = player.usertag == me;
        if (isMe) {
            playerRank = b;
            if (SocialState() == SocialEventState::Finished) {
                // InitGifts reads playerRank, so it has to follow the assignment above. A place
                // past the rewarded ones is claimed without a press, since it has no reward to
                // show.
                InitGifts();
                bottomPanel->SetActive(true);
                FinishedButtons(playerRank <= RewardedPlaces);
                if (playerRank > RewardedPlaces)
                    ClaimStarTourRewards();
            }
            // Kept at once and not after the climb, so closing the window midway does not replay
            // the same climb at the next opening.
            KeyValueStore::SetInt(PreRankKey, playerRank);
            KeyValueStore::Save();
        }
        const Ref<UIGlobalRankPlayerItem> row = AddPlayerItem(isMe);
        row->UpdatePlayerItemInTournament(player, b - 1, isMe);
        if (isMe) {
            myPlayerItem = row;
            // The row starts with its old rank, and ScrollToItem brings it to the new one. SetRank
            // counts from 0.
            row->SetRank(preRank - 1, true);
        }
        globalPlayerList.push_back(row);
        ++b;
    }
    if (!myPlayerItem)
        return Log("返回的列表里没有自己");
    // The window and its rows are checked again when this runs, as they may be gone by then. The
    // climb takes indexes from 0: places 12 and 5 become 11 and 4.
    InvokeHelper::Invoke(
        [self = Ref(this)] {
            if (!self)
                return;
            for (const Ref<UIGlobalRankPlayerItem>& row : self->globalPlayerList)
                if (row)
                    row->TryLoadUserImage();
            self->StartRoutine(self->ScrollToItem(self->preRank - 1, self->playerRank - 1), ClimbRoutine);
        },
        0.0f);
}

void UIEventStarTournament::FinishedButtons(bool claimable)
{
    // A place with a reward claims it by the button; any other is claimed at once and only goes on.
    Show(claimedBtn, claimable);
    // These four settings replace the claim button that SetTournamentState showed for a finished
    // tournament whatever the place.
    Show(playOnBtn, false);
    Show(continueBtn, !claimable);
    Show(closeBtn, true);
}

// Rows are created in ranking order under the list's content, which is why ScrollToItem can use a
// place's index as the sibling index. The flag is not used.
Ref<UIGlobalRankPlayerItem> UIEventStarTournament::AddPlayerItem(bool)
{
    const Ref<UIGlobalRankPlayerItem> row = Instantiate(_PlayerItemPrefab, scrollContent->Owner());
    row->Owner()->SetActive(true);
    return row;
}

// Moves the player's row from its old index to its new one, both counted from 0. A place kept or
// lost is shown without movement. For a climb the row goes back to its old slot, is lifted out of
// the list into itemAniContainer, travels up there and is put back at the new index. A climb
// longer than the view also scrolls the list under the row.
Routine UIEventStarTournament::ScrollToItem(int preIndex, int newIndex)
{
    Log("ScrollToItem {} -> {}", preIndex, newIndex);
    if (preIndex < 0) {
        Log("preIndex < 0");
        co_return;
    }
    if (!ScrollViewRect || !scrollMask || !myPlayerItem || !scrollContent) {
        Log("Something Error");
        co_return;
    }
    const Ref<LinearLayout> layout = scrollContent->Owner()->GetComponent<LinearLayout>();
    const int padding = layout ? static_cast<int>(layout->GetPadding().top) : 0;
    const float spacing = layout ? layout->Spacing() : 0;
    while (globalPlayerList.empty())
        co_await NextFrame();

    const float middle = ScrollViewRect->Height() * 0.5f;
    const float itemHeight = _PlayerItemPrefab->Owner()->GetComponent<RectTransform>()->Height();
    // The number of rows that fit the view: a height of 800 with rows of 90 and a spacing of 10
    // gives 8. It separates short climbs from long ones.
    const int countForView = static_cast<int>(2 * middle / (itemHeight + spacing));
    scrollMask->SetActive(false);
    const Ref<SceneObject> row = myPlayerItem->Owner();

    if (newIndex >= preIndex) {
        // Puts the row's top at the middle of the view. With 100 per row, a padding of 20 and a
        // view of 800, index 10 gives 1000 + 20 - 400 = 620. Index 3 would give -80, above the
        // list's start, so the first rows use 0 instead.
        const float y = (spacing + itemHeight) * static_cast<float>(newIndex) + static_cast<float>(padding) - middle;
        myPlayerItem->SetRank(playerRank - 1, true);
        SetAnchoredY(scrollContent, newIndex < TopRows ? 0 : y);
        co_return;
    }
    ResetAniObject(true);
    // The row was created at its new place and is set back to the old one, so the list first shows
    // the order the player last saw.
    row->SetSiblingIndex(preIndex);
    // Scrolls so that the row stands near the lower edge of the view. With spacing 10, height 90,
    // padding 20 and 8 rows in view, index 20 gives 200 + 20 + 90 * 12.5 = 1345; the row's top is
    // at 2020, so 675 down a view of 800.
    SetAnchoredY(scrollContent, spacing * static_cast<float>(preIndex) + static_cast<float>(padding) +
                                    itemHeight * (static_cast<float>(preIndex - countForView) + 0.5f));
    itemAniContainer->SetLocalPosition(Vec3(0));
    co_await Seconds(ClimbStartPause);

    Tweens::Scale(row, Vec3(PulseScale, PulseScale, 1), PulseUpSeconds).SetEase(scaleUpItemCurve);
    myPlayerItem->EnableItemOutline(true);
    co_await Seconds(PulseHold);

    // Out of the list the row can move on its own, and keeping its world position avoids a jump.
    // From here until it is put back, the row is no child of the scroll content, which is why
    // CleanObject empties this container too.
    row->SetParent(itemAniContainer, Keep::World);
    PlayUiSound(ClimbSound);
    const int climbed = preIndex - newIndex;
    const Ref<UIGlobalRankPlayerItem> item = myPlayerItem;
    // Shared by the rank counts below. It holds the row and not the window, and drops the
    // fraction, so the number changes in whole ranks.
    const auto showRank = [item](float rank) {
        if (item)
            item->SetRank(static_cast<int>(rank), true);
    };
    float newPositionY = scrollContent->AnchoredPosition().y;
    // A climb of at least a view's length has two parts: the row rises from the bottom to the top
    // of the view, then stays there while the list scrolls. With 8 rows in view, 8 is the shortest
    // such climb.
    if (countForView - 1 < climbed) {
        // Half the view less half a row: 400 - 45 = 355. The row starts at -355 and rises to 355,
        // so it stays inside the view at both ends.
        const float end = middle - 0.5f * itemHeight;
        row->SetLocalPosition({0, -end, 0});
        Tweens::Fade(blackScreen, DimAlpha, DimSeconds);
        // From index 20 to 2 with 8 rows in view the lift ends at 13, having passed 7 rows.
        const int liftedTo = preIndex - countForView + 1;
        Tweens::Value(row, static_cast<float>(preIndex), static_cast<float>(liftedTo), RankCountSeconds, showRank);
        Tweens::LocalMoveY(row, end, LongLiftSeconds);
        // The rows left for the scroll: of 18 climbed, 18 - 8 + 1 = 11 remain, which is 13 down to
        // 2. At 100 per row that makes 1100 in 1.1 s.
        const int rest = climbed - countForView + 1;
        const float distance = (itemHeight + spacing) * static_cast<float>(rest);
        const float duration = static_cast<float>(rest) * SecondsPerRow;
        co_await Seconds(LongLiftWait);

        // The rank and the list run for the same time, so the number keeps pace with the rows
        // passing under it.
        Tweens::Value(row, static_cast<float>(liftedTo), static_cast<float>(newIndex), duration, showRank);
        // Moving towards the top lowers the offset: 1345 - 1100 = 245.
        newPositionY = scrollContent->AnchoredPosition().y - distance;
        Tweens::AnchoredMoveY(scrollContent, newPositionY, duration);
        co_await Seconds(duration);
    } else {
        // The side offset left by the change of parent is cleared, and the height is kept as the
        // start of the move.
        row->SetLocalPosition({0, row->LocalPosition().y, 0});
        Tweens::Fade(blackScreen, DimAlpha, DimSeconds);
        const float duration = static_cast<float>(climbed) * SecondsPerRow;
        Tweens::Value(row, static_cast<float>(preIndex), static_cast<float>(newIndex), duration, showRank);
        // A climb of 3 rows at 100 each rises by 300; the list itself stands still.
        Tweens::LocalMoveY(row, row->LocalPosition().y + (itemHeight + spacing) * static_cast<float>(climbed),
                           duration);
        co_await Seconds(ShortClimbWait);
    }

    Tweens::Fade(blackScreen, 0, DimSeconds).SetDelay(UndimDelay);
    Tweens::Scale(row, Vec3(1), PulseDownSeconds).SetEase(scaleDownItemCurve);
    // The row has to be back at its normal size before it returns to the list.
    co_await Seconds(PulseDownSeconds);

    row->SetParent(scrollContent->Owner(), Keep::World);
    // Only a long climb has scrolled the list, so a shorter one leaves the offset alone.
    if (climbed > countForView) {
        const float y = scrollContent->AnchoredPosition().y;
        const bool pastView = preIndex > countForView;
        // From index 30 to 2 the scroll also ends at 245, and the extra row moves it to 345. From
        // 20 to 2 it stays at 245, as does a deep start that ends in first place when its scroll
        // ends there.
        if (preIndex >= DeepRow && newIndex != 0)
            SetAnchoredY(scrollContent, pastView ? y + spacing + itemHeight : 0);
        else
            SetAnchoredY(scrollContent, pastView ? newPositionY : 0);
    }
    // The row takes its new slot among its siblings; until now the list did not hold it there.
    row->SetSiblingIndex(newIndex);
    row->SetLocalPosition(Vec3(0));
    myPlayerItem->EnableItemOutline(false);
    Ref<SceneObject> rose;
    if (itemRoseFX) {
        rose = Instantiate(itemRoseFX, row);
        rose->SetLocalPosition(Vec3(0));
        rose->SetLocalScale(Vec3(1));
        rose->SetActive(true);
        UIAnimationAssistant::PlayChildParticles(rose);
    }
    PlayUiSound(RoseSound);
    co_await Seconds(RoseSeconds);
    // The effect is a child of the row, so it may have gone with the row during the wait.
    if (rose)
        Destroy(rose);
    ResetAniObject(false);
}

// With -1 it closes the bubbles of all rows; with an index it spares that row, so the bubble just
// opened there can stay. Rows already destroyed are passed over.
void UIEventStarTournament::DisableAllBubbles(int index)
{
    if (globalPlayerList.empty())
        return;
    for (int i = 0; i < std::ssize(globalPlayerList); ++i) {
        const Ref<UIGlobalRankPlayerItem>& row = globalPlayerList[i];
        if (row && (index == -1 || i != index))
            row->CloseBubble();
    }
}

// The argument tells what to disable: true hides the effect and false shows it.
void UIEventStarTournament::DisableBannerFX(bool disable)
{
    if (bannerPanelFX)
        bannerPanelFX->SetActive(!disable);
}

// The reward.

void UIEventStarTournament::InitGifts()
{
    // Relies on playerRank being set for the current list.
    RankText->SetText(std::to_string(playerRank));
    const int picture = RewardPicture(playerRank);
    if (picture < 0) {
        noRewardPanel->SetActive(true);
        curRewardImage->Owner()->SetActive(false);
        return;
    }
    noRewardPanel->SetActive(false);
    curRewardImage->Owner()->SetActive(true);
    // With fewer pictures in the template than rewards, the image keeps the sprite it had.
    if (picture < std::ssize(curRewardSp))
        curRewardImage->SetSprite(curRewardSp[picture]);
}

// The index is a place counted from 1. Null comes back for a place without a reward and when the
// packs are not available.
Asset<GiftsInBoxPack> UIEventStarTournament::GetPresetPack(int index)
{
    const std::string name = RewardPackName(index);
    const Asset<AllScrapsGiftsPacks>& packs = GameController::Instance()->AllScrapsGiftsPacks();
    return name.empty() || !packs ? nullptr : packs->GetPack(name);
}

// Opens the gift box for a rewarded place. False means that no box was opened, and then onGranted
// is dropped without being called.
bool UIEventStarTournament::OnOpenGiftBox(int rank, Action onGranted)
{
    DisableBannerFX(true);
    if (rank < 1 || rank > RewardedPlaces)
        return false;
    const auto giftBox = UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
    if (!giftBox || !DailyBonusController::HasInstance())
        return false;
    const UIDailyBonusGiftBox::GiftBoxConfigure configure{
        .Day = 0, .GiftsPack = GetPresetPack(rank), .boxTitle = UIDailyBonusGiftBox::GiftBoxTitle::StarTourReward};
    std::vector<UIOpenGiftBoxPopup::Gift> gifts = DailyBonusController::Instance()->InitBoxGiftList(configure);
    // The closing callback given here does no more than bring the banner's effect back. What marks
    // the reward as paid is onGranted, set separately below, so closing the box is not mistaken
    // for receiving the gift.
    giftBox->SetData(
        configure, std::move(gifts),
        [self = Ref(this)] {
            Log("StarTour: the gift box has closed");
            if (self)
                self->DisableBannerFX(false);
        },
        true, false);
    giftBox->SetOnGranted(std::move(onGranted));
    giftBox->OpenWindow();
    return true;
}

// Ends a claim in one of two ways. A place without a reward has nothing to hand out and is marked
// paid at once; a rewarded place is marked when its box grants the gift.
void UIEventStarTournament::PayClaim(const std::string& tournament, int place)
{
    if (place < 1 || place > RewardedPlaces) {
        DisableBannerFX(true);
        return TournamentClaims::MarkPaidAndSave(tournament);
    }
    // A box that does not come, or is left unopened, leaves the claim kept, and it is offered again.
    OnOpenGiftBox(place, [tournament] { TournamentClaims::MarkPaid(tournament); });
}

// Sends nothing for a player below the level needed to take part: with a least level of 20, a
// MaxMatch3Level of 19 stops here. The answer comes later, to RemoteTriggerCallback.
void UIEventStarTournament::ClaimStarTourRewards()
{
    if (GameController::GetProgress().MaxMatch3Level <
        GameController::Instance()->GameSettings()->StarTourAttendLevelLeast)
        return;
    const KelpSocialController* social = Social();
    const std::string tournament = TournamentClaims::TournamentOf(social ? social->LastStarTourTagAndGroup : "");
    if (!TournamentClaims::Send(RemoteTriggerType::ClaimStarTour, tournament, playerRank,
                                Handler(Ref(this), &UIEventStarTournament::RemoteTriggerCallback)))
        Log("ClaimStarTourRewards: not sent");
}

void UIEventStarTournament::ResumeOpenClaim(const std::string& checkedTag)
{
    // A claim left open is given the same PayClaim as a fresh one, so both pay and are marked by
    // the same rules.
    TournamentClaims::Resume(RemoteTriggerType::ClaimStarTour, checkedTag, Ref(this),
                             &UIEventStarTournament::resumedClaim, &UIEventStarTournament::PayClaim);
}

void UIEventStarTournament::RemoteTriggerCallback(const RemoteTriggerResponse& response)
{
    const TournamentClaims::Settled settled = TournamentClaims::Settle(RemoteTriggerType::ClaimStarTour, response);
    switch (settled.outcome) {
    // Unanswered and refused claims leave the method here, with state and buttons unchanged, so
    // the claim button can be pressed again.
    case TournamentClaims::Outcome::Unanswered:
        return Log("ClaimStarTour: no answer, status {}", static_cast<int>(response.Status()));
    case TournamentClaims::Outcome::Refused: return Log("ClaimStarTour: refused");
    // A claim paid before opens no second box but still moves the tournament on like a fresh one.
    case TournamentClaims::Outcome::PaidAlready: Log("ClaimStarTour: paid already"); break;
    case TournamentClaims::Outcome::Pay: PayClaim(settled.tournament, playerRank); break;
    }
    // Only a granted claim moves the tournament on: a refused or unanswered one may be tried again.
    GameController::GetProgress().StarEventTour = SocialEventState::PreOpenCountDown;
    if (KelpSocialController* social = Social())
        social->ClanTournamentEnrolledThisWeek = false;
    // With the claim done, the claim button gives way to the continue button, which leads to the
    // announcement of the next tournament.
    Show(closeBtn, true);
    Show(continueBtn, true);
    Show(playOnBtn, false);
    Show(claimedBtn, false);
}

// The buttons.

void UIEventStarTournament::OnClickBottomButton()
{
    // The controller's state is asked, not the window's copy, so a press that comes after the
    // tournament has ended is ignored.
    if (SocialState() != SocialEventState::Opening || !IsWindowVisible())
        return;
    CleanObject();
    // Closed before its answer is handled: the town opens the level window only when no other window is open.
    const PopupCallback callback = _callback;
    CloseWindow();
    if (callback)
        callback({PopupCallbackType::PlayOn});
}

void UIEventStarTournament::OnClickClaimButton()
{
    if (SocialState() == SocialEventState::Finished)
        ClaimStarTourRewards();
}

// Opens the announcement in its form without a warm-up. The flag decides what the attend button
// answers: Accepted for an enrolled player, PlayOn otherwise.
void UIEventStarTournament::OpenPreWarm(bool isEnrolled)
{
    const auto popup = UIMainController::Instance()->GetWindow<UIEventPreWarmPopup>(UIEventPreWarmPopup::NameId);
    const Ref<UIGameWindow> town = Town();
    if (!popup)
        return;
    PopupCallback onClosed = [town](PopupCallbackParameters result) {
        // The town is checked when the answer comes, which may be long after this window has
        // closed.
        if (town)
            town->OnStarTourPreWarmPopupClosed(std::move(result));
    };
    popup->SetData(std::move(onClosed), {SocialEventType::startournament, isEnrolled}, false);
    popup->OpenPopup();
}

void UIEventStarTournament::OnClickContinueButton()
{
    CleanObject();
    // This window closes with its own answer first; the announcement that follows reports to the
    // town by itself.
    CloseWindow({PopupCallbackType::PlayOn});
    OpenPreWarm(false);
}

void UIEventStarTournament::OnClickTipsButton()
{
    OpenPreWarm(true);
    CloseWindow();
    Language::Get("event.StarEventInfoDesc", "Social");
}

void UIEventStarTournament::OnClickCloseButton()
{
    // Reported while the window is still open, before the HUD returns and the window closes.
    Report({PopupCallbackType::Accepted});
    if (const Ref<UIGameWindow> town = Town())
        town->ShowHUD(false);
    CloseWindow();
}

// The reward flights.

void UIEventStarTournament::OnApplyGiftPack()
{
    // Pays the gift for the player's place from the window's own pack and then shows it flying.
    // The payment does not wait for the flight, so closing the window midway loses nothing.
    if (playerRank > RewardedPlaces)
        return Log("playerRank >=10 无奖励");
    if (!rewardsPack || playerRank < 1)
        return;
    // Place 1 is the pack's gift 0; the check above keeps the index from going below that.
    const Asset<GiftNode> gift = rewardsPack->GetGift(playerRank - 1);
    if (!gift)
        return;
    // A tournament's gift is paid once, however often the button is pressed, also after a restart. The mark and the
    // gift go into the same save, so a game closed in between keeps both or neither. Older saves kept the mark apart.
    const std::string tournament = TournamentKey();
    if (tournament.empty())
        return Log("OnApplyGiftPack: no tournament checked");
    StorageController& storage = *StorageController::Instance();
    if (storage.Progress().StarTourGiftGranted == tournament ||
        (KeyValueStore::HasKey(OldGrantedKey) && KeyValueStore::GetString(OldGrantedKey) == tournament))
        return Log("OnApplyGiftPack: granted already");
    {
        // Saves are held for the length of this block, so it must enclose both the mark and the
        // gift. SaveAll follows after the block has ended.
        const HeldSaves held(storage);
        storage.Progress().StarTourGiftGranted = tournament;
        gift->ApplyGift();
    }
    storage.SaveAll();
    // A flight still running is not doubled; the new gift is already paid and saved at this point.
    if (isAnimationPlayed)
        return;
    if (gift->giftName == CoinsGift)
        StartRoutine(PlayCoinsAnimationsRoutine(gift));
    else
        StartRoutine(PlayBoostersAnimationsRoutine(gift));
}

// Flies copies of the coin icon to the town's counter while the gift's number counts down and the
// balance counts up, then closes the window.
Routine UIEventStarTournament::PlayCoinsAnimationsRoutine(Asset<GiftNode> gift)
{
    isAnimationPlayed = true;
    const int amount = gift->Value();
    // The gift is paid already: the counter counts up to the balance.
    const int old = GameController::Instance()->GetCurrency(SoftCurrencyType::Coins) - amount;
    // An amount of 250 flies as 10 copies in 1 s, an amount of 3 as 3 copies in 0.3 s.
    const int flyCount = std::min(amount, MostCopies);
    const float duration = static_cast<float>(flyCount) * SecondsPerCopy;
    const Ref<UIGameWindow> town = Town();
    if (!town) {
        Log("该货币无飞动画");
        CleanObject();
        CloseWindow({PopupCallbackType::None});
        co_return;
    }
    town->ShowTopElements();
    co_await Seconds(BeforeFlight);

    const Ref<UICurrencyItem> counter = town->currencyController->GetCurrencyItem(SoftCurrencyType::Coins);
    _startedTweens.clear();
    // With a balance of 1250 after a gift of 250, the counter runs from 1000 to 1250. It was paid
    // before, so starting at the current balance would show the gift twice.
    if (counter)
        _startedTweens.push_back(Tweens::Count(counter, old, old + amount, duration,
                                               [counter](int value) { counter->SetText(NumberTexts::Amount(value)); })
                                     .SetEase(Ease::Linear)
                                     .SetDelay(CounterDelay));
    const Ref<UICommonRewardGift> view = commonRewardGift;
    if (view && view->TMPText)
        _startedTweens.push_back(Tweens::Count(view, amount, 0, duration, [view](int value) {
                                     if (view->TMPText)
                                         view->TMPText->SetNumber(value);
                                 }).SetEase(Ease::Linear));
    const Ref<SceneObject> icon = counter ? counter->GetIconTransform() : nullptr;
    const Vec3 target = icon ? icon->WorldPosition() : Vec3(0);
    const Ref<SceneObject> effect = ResourceManager::GetCurrencySettings()->FindEffect(SoftCurrencyType::Coins);
    // The view is checked before each copy, since the window may lose it during the waits between
    // them.
    for (int copy = 0; copy < flyCount && view; ++copy) {
        const Vec3 from = view->Owner()->WorldPosition();
        if (icon) {
            const Ref<SceneObject> flying = Instantiate(icon, from, {}, view->Owner());
            // The copy hangs under the gift's view instead of the counter, so it is given the
            // icon's size explicitly.
            if (const auto size = flying->GetComponent<RectTransform>())
                size->SetSizeDelta(icon->GetComponent<RectTransform>()->SizeDelta());
            Fly(flying, target);
        }
        PlayUiSound("coinhit");
        StartRoutine(PlayParticles("Coins", from));
        if (effect) {
            Fly(Instantiate(effect, from, {}, view->Owner()), target);
        }
        co_await Seconds(SecondsPerCopy);
    }
    // With 10 copies the loop takes 1 s and this wait another, which is when the counter, started
    // after 1 s and running for 1 s, reaches its end.
    co_await Seconds(AfterFlight);
    if (giftRoot)
        Tweens::Fade(giftRoot, 0, FadeOut);
    isAnimationPlayed = false;
    CleanObject();
    CloseWindow({PopupCallbackType::None});
}

// Works like the coin flight, but sends copies of the gift's own prefab to the level button's hit
// point. It moves no balance counter and leaves the window open at its end.
Routine UIEventStarTournament::PlayBoostersAnimationsRoutine(Asset<GiftNode> gift)
{
    isAnimationPlayed = true;
    const int amount = gift->Value();
    const int flyCount = std::min(amount, MostCopies);
    const float duration = static_cast<float>(flyCount) * SecondsPerCopy;
    const Ref<UIGameWindow> town = Town();
    if (!town)
        co_return;
    town->ShowTopElements();
    co_await Seconds(BeforeFlight);
    // The window is kept, and the end of an earlier flight left its copies' root faded out.
    if (giftRoot)
        giftRoot->alpha = 1;

    const Ref<SceneObject> point = SceneObjectExtensions::GetLevelButtonHitPointOnGameUI(BoosterType::Bomb_H);
    const Vec3 target = point ? point->WorldPosition() : Vec3(0);
    _startedTweens.clear();
    const Ref<UICommonRewardGift> view = commonRewardGift;
    if (view && view->TMPText)
        _startedTweens.push_back(Tweens::Count(view, amount, 0, duration, [view](int value) {
                                     if (view->TMPText)
                                         view->TMPText->SetText("\u00d7" + NumberTexts::Amount(value));
                                 }).SetEase(Ease::Linear));
    const Ref<SceneObject> effect = ResourceManager::GetCurrencySettings()->FindEffect(SoftCurrencyType::Coins);
    // Read once for the whole flight, unlike the coins' start, which is read for each copy.
    const Vec3 from = view ? view->Owner()->WorldPosition() : Vec3(0);
    for (int copy = 0; copy < flyCount; ++copy) {
        if (const Ref<UIBaseGift> prefab = gift->GetPrefab(); prefab && giftRoot) {
            const Ref<UIBaseGift> flying = Instantiate(prefab, giftRoot->Owner());
            flying->Owner()->SetAsLastSibling();
            flying->Owner()->SetWorldPosition(from);
            // The copies fly without their amount, which is counted down on the gift's own view.
            if (flying->TMPText)
                flying->TMPText->Owner()->SetActive(false);
            flying->SetOrigin(gift);
            // Isize divides the scale, so it must not be zero.
            flying->Owner()->SetLocalScale({1 / Isize, 1 / Isize, 0});
            Fly(flying->Owner(), target);
        }
        PlayUiSound(AudioClipType::Reward);
        StartRoutine(PlayParticles("Boosters", from));
        if (effect) {
            Fly(Instantiate(effect, from, {}, view ? view->Owner() : Owner()), target);
        }
        co_await Seconds(SecondsPerCopy);
    }
    co_await Seconds(AfterFlight);
    if (giftRoot)
        Tweens::Fade(giftRoot, 0, FadeOut);
    isAnimationPlayed = false;
}

// Side and height move in separate tweens of different length. Both are kept in _startedTweens,
// which a new flight clears before it adds its own.
void UIEventStarTournament::Fly(Ref<SceneObject> copy, Vec3 target)
{
    _startedTweens.push_back(Tweens::MoveX(copy, target.x, FlyX));
    _startedTweens.push_back(Tweens::MoveY(copy, target.y, FlyY));
    Destroy(copy, CopyLife);
}

// Runs as a routine of its own, so its delay does not hold up the next copy. The name and position
// passed in are not used; the effect plays where it stands.
Routine UIEventStarTournament::PlayParticles(std::string, Vec3)
{
    co_await Seconds(ParticleDelay);
    if (coinHitEffect)
        UIAnimationAssistant::PlayChildParticles(coinHitEffect);
}

// Switching back uses the speed read in OpenWindow, so this relies on the window having been
// opened before.
void UIEventStarTournament::SpeedUpAni(bool isSpeedUp)
{
    if (isSpeedUp) {
        Log("isSpeedUp");
        AppUtils::SetTimeScale(FastSpeed);
    } else {
        AppUtils::SetTimeScale(preSpeed);
    }
}

void UIEventStarTournament::ResetAniObject(bool enable)
{
    if (!blackScreen)
        return;
    // Clear in both cases: when switched on, the image starts invisible and is then faded in by
    // the climb.
    blackScreen->SetAlpha(0);
    blackScreen->Owner()->SetActive(enable);
}

// Puts the window back to an empty state. It may run twice on the way out, as several buttons call
// it before CloseWindow does; the second run finds nothing left to destroy and sets the same
// values.
void UIEventStarTournament::CleanObject()
{
    if (scrollContent)
        scrollContent->Owner()->DestroyChildren();
    // A climb cut short leaves the player's row here, outside the scroll content emptied above.
    if (itemAniContainer)
        itemAniContainer->DestroyChildren();
    ResetAniObject(false);
    SpeedUpAni(false);
}
