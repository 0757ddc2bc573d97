/*
 * Asks the server for the clan ranking and the own clan's member ranking, draws both, counts down
 * to the tournament's end and pays the own clan's place with a gift box. An answer refills a kept
 * map, which a one-shot event hands to the drawing method; a null list shows the lost connection
 * and schedules a new try. The panels follow the window's own socialEventState, while the
 * countdown and the lists read the social controller's state. The place that the clan list finds
 * in clanRank sets the coins, the claim and the box, so the clan list comes before all three.
 */
#include "events/tournaments/UIEventClanTournament.h"

#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/EventHelper.h"
#include "core/InvokeHelper.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "events/daily/DailyBonusController.h"
#include "events/tournaments/TournamentClaims.h"
#include "events/tournaments/TournamentWindows.h"
#include "events/tournaments/UIEventPreWarmPopup.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "player/ProgressData.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsInBoxPack.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "server/GameServer.h"
#include "social/ranking/UIGlobalRankClanItem.h"
#include "social/ranking/UIGlobalRankPlayerItem.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using TournamentWindows::Handler;
using TournamentWindows::Social;
using TournamentWindows::Town;

namespace {

constexpr float Tick = 1;
// Seconds between a list that did not come and the next try for it.
constexpr float NoListRetrySeconds = 10;
/// The clan ranking of every country.
constexpr int AllCountries = 999;
/// The member list of the asker's own clan.
constexpr char OwnClan[] = "my clantag";
/// Members up to this place see the claim button once their list shows.
constexpr int MemberClaimPlaces = 3;
// Indexed by place minus one, with one entry for each of the RewardedPlaces. Raising that constant
// without adding an entry here would make RewardCoins read past the end.
constexpr int Coins[] = {6000, 3000, 2000, 1500, 1000};

// Reads the controller's state, not the window's copy in socialEventState; without a controller
// there is no tournament, hence None.
SocialEventState SocialState()
{
    const KelpSocialController* social = Social();
    return social ? social->ClanTourEventState : SocialEventState::None;
}

// Serves both rankings: `key` names the member that holds the tag, so one loop fills clans by
// clantag and members by usertag. It only adds and overwrites, so the caller clears the map first.
template <class Map, class Entry>
void Fill(Map& kept, const std::vector<Entry>& listed, std::string Entry::* key)
{
    // A tag listed twice keeps its first place and its later record.
    for (const Entry& entry : listed)
        kept[entry.*key] = entry;
}

} // namespace

ENGINE_TYPE(UIEventClanTournament, UIPopupWindow);

void UIEventClanTournament::Describe(TypeBuilder<UIEventClanTournament>& type)
{
    ENGINE_FIELDS(type, preRank, playerRank, clanRank, clanMemberListRoot, clanItemRootTournament,
                  _ClanMemberItemPrefab, _ClanMemberItemPrefabMy, _TournamentClanItemPrefab,
                  _TournamentClanItemPrefabMy, closeclantour, myPlayerItem, myClanItem, _bottomButton,
                  _bottomButtonText, closeButton, _bannerPanel, _rewardPanel, ranktext, cointext, noRewardPanel,
                  curReward, _coundownText, _tourTimeTimer, _lostConnectionBlock, _waitBlock, gotRequestsError,
                  socialEventState);
    ENGINE_METHODS(type, OnClickClaim, OnClickTipsButton, OnClickCloseButton);
}

// Place 2 gives Coins[1], 3000. Place 6, or the -1 held before the own clan is found, gives 0,
// which callers take as no reward.
int UIEventClanTournament::RewardCoins(int rank)
{
    return rank >= 1 && rank <= RewardedPlaces ? Coins[rank - 1] : 0;
}

// A place never stored, or one beyond the present list, counts as the last row. With 5 rows, a
// stored 7 gives 5 and a missing key gives 5, while a stored 3 stays 3.
int UIEventClanTournament::StoredRank(const char* key, int rows)
{
    const int stored = KeyValueStore::GetInt(key, -1);
    return stored < 1 || stored > rows ? rows : stored;
}

// Opening and state.

void UIEventClanTournament::SetData(SocialEventState state)
{
    socialEventState = state;
    SetTournamentState();
}

void UIEventClanTournament::OpenWindow()
{
    Log("UIEventClanTournament: OpenWindow");
    SetTournamentState();
    UIPopupWindow::OpenWindow();
    _lostConnectionBlock->SetActive(false);
    // RepeatRequest's delayed try gives up unless this flag is set, so it has to be set before the
    // first request can fail.
    gotRequestsError = true;
    _waitBlock->SetActive(true);

    // An opening that never got its lists leaves its handlers behind; this opening draws each list once.
    OnClanTournamentListReady.Clear();
    OnClanMemberListReady.Clear();
    // A list that cannot be asked for shows the lost connection rather than a wait that never ends; the members are
    // then asked for with the clan list's next try.
    membersMissing = true;
    // On false the missing list has already been delivered, so the lost connection is showing and
    // a new try is scheduled by the time this returns.
    if (!AskForClanList(ListType::ClanTournament))
        return;
    AskForMemberList();
}

void UIEventClanTournament::AskForMemberList()
{
    // Cleared before asking, because a request that cannot be sent delivers null within this call
    // and sets the flag again; clearing it afterwards would lose that.
    membersMissing = false;
    OnClanMemberListReady.Clear();
    OnClanMemberListReady += [self = Ref(this)](const FriendInfoMap* members) {
        if (self)
            self->OnShowClanMemberList(members);
    };
    // Forced, so an earlier opening's members are not drawn in place of a fresh answer.
    if (!TryGetClanMemberList(ListType::ClanTournamentMember, true))
        OnClanMemberListReady.Deliver(nullptr);
}

bool UIEventClanTournament::AskForClanList(ListType listType)
{
    // Dropping the former handler keeps one listener per list; otherwise a repeated try would draw
    // the same answer twice.
    OnClanTournamentListReady.Clear();
    OnClanTournamentListReady += [self = Ref(this)](const ClanInfoMap* clans) {
        if (self)
            self->OnShowClanTournamentList(clans);
    };
    if (TryGetClanTournamentList(listType, true))
        return true;
    // Takes the same path as a failed answer, so being offline also ends the wait and schedules a
    // new try.
    OnClanTournamentListReady.Deliver(nullptr);
    return false;
}

void UIEventClanTournament::CloseWindow()
{
    if (const Ref<UIGameWindow> town = Town())
        town->ShowHUD(false);
    UIPopupWindow::CloseWindow();
}

// Sets the panels from socialEventState, so that field has to be written first, as SetData and
// FinishClanTour do. The button set here is only a starting point: the lists may switch it on
// later.
void UIEventClanTournament::SetTournamentState(bool)
{
    switch (socialEventState) {
    case SocialEventState::Finished:
        _bannerPanel->SetActive(false);
        _rewardPanel->SetActive(true);
        _bottomButton->SetActive(true);
        _bottomButtonText->SetText(Language::Get("event.ButtonClaim", "Social"));
        closeButton->SetActive(false);
        break;
    case SocialEventState::Opening:
        _bannerPanel->SetActive(true);
        _rewardPanel->SetActive(false);
        _bottomButton->SetActive(false);
        closeButton->SetActive(true);
        break;
    // The panels stay as they were for other states; only the countdown below is refreshed.
    default: Log("UIEventClanTournament: nothing to show for state {}", EnumName(socialEventState)); break;
    }
    UpdateClanTourCountDownIcon();
}

void UIEventClanTournament::UpdateClanTourCountDownIcon()
{
    const SocialEventState state = SocialState();
    // These states have no end to count to. The updater is stopped as well, since one started by
    // an earlier call would go on overwriting the text.
    if (state == SocialEventState::None || state == SocialEventState::Finished) {
        _tourTimeTimer->StopUpdater();
        _coundownText->SetText("Finished");
        return;
    }
    // The updater can outlive the window or the controller, so each tick checks both before
    // touching them.
    const auto tick = [self = Ref(this)] {
        const KelpSocialController* social = Social();
        if (!self || !social)
            return;
        // The end is narrowed to a signed 32-bit number and then held in 64 bits for the
        // subtraction. With an end of 1000 and a present time of 940, 60 seconds are left.
        const std::int64_t end = static_cast<std::int32_t>(social->ClanTournamentCountDownEndTime);
        const int left = static_cast<int>(end - DateTimeUtils::GetCurrentTime());
        self->_coundownText->SetText(UIAnimationAssistant::GetTimeFormatDailyAutoHour(left));
        // The second that reaches 0 already counts as the end. The updater stops first, so the
        // finish runs once. A window opened after the end shows 0 and finishes at its first tick.
        if (left < 1) {
            self->_tourTimeTimer->StopUpdater();
            self->FinishClanTour();
        }
    };
    _tourTimeTimer->StartUpdater(tick, Tick);
    // The time shows at once; the first tick comes a second later.
    if (const KelpSocialController* social = Social())
        _coundownText->SetText(UIAnimationAssistant::GetTimeFormatDailyAutoHour(
            std::max(0, static_cast<int>(static_cast<std::int32_t>(social->ClanTournamentCountDownEndTime) -
                                         DateTimeUtils::GetCurrentTime()))));
}

// The controller's state is written first because it is read back into socialEventState below, and
// SetTournamentState then shows the claim button and stops the countdown from it. The player's
// progress is updated only when there is a town screen.
void UIEventClanTournament::FinishClanTour()
{
    if (KelpSocialController* social = Social())
        social->ClanTourEventState = SocialEventState::Finished;
    const Ref<UIGameWindow> town = Town();
    if (town) {
        town->UpdateClanTourIcon();
        GameController::GetProgress().ClanEventTour = SocialEventState::Finished;
    }
    socialEventState = SocialState();
    SetTournamentState();
    if (town)
        town->HideHUD(true);
    OpenPopup();
}

// The rankings.

bool UIEventClanTournament::TryGetClanTournamentList(ListType RankType, bool forceGet)
{
    if (!GameServer::Instance().IsOnline())
        return false;
    // The kept list is announced before this returns, so a listener has to be attached beforehand.
    // An empty kept list counts as none and is asked for again.
    if (!forceGet && !DictClanTournamentInfo.empty()) {
        InvokeKelpTournamentClanListReady(DictClanTournamentInfo);
        return true;
    }
    // An answer to an earlier request belongs to an opening that is over: only the latest one is drawn.
    const int asked = ++clanListAsked;
    return GameServer::Instance().RequestClanRankList(
        [self = Ref(this), asked](const ClanGlobalRankListResponse& response) {
            // A late answer is dropped without delivering anything, because the newer request
            // brings its own.
            if (self && asked == self->clanListAsked)
                self->TargetClanTournamentListCallback(response);
        },
        AllCountries, RankType);
}

bool UIEventClanTournament::TryGetClanMemberList(ListType RankType, bool forceGet)
{
    if (!GameServer::Instance().IsOnline())
        return false;
    if (!forceGet && !DictClanMemberInfo.empty()) {
        InvokeKelpClanMemberListReady(DictClanMemberInfo);
        return true;
    }
    // If requests 1 and 2 are both under way, the counter stands at 2, so answer 1 is ignored
    // whether it comes before or after answer 2.
    const int asked = ++memberListAsked;
    return GameServer::Instance().RequestClanMemberList(
        OwnClan,
        [self = Ref(this), asked](const KelpGamesClanMemberListResponse& response) {
            if (self && asked == self->memberListAsked)
                self->TargetClanMemberListCallback(response);
        },
        RankType);
}

void UIEventClanTournament::TargetClanTournamentListCallback(const ClanGlobalRankListResponse& response)
{
    if (!response.IsOk()) {
        Log("TargetClanTournamentListCallback: the list did not come");
        // The kept map is left alone, so a failed request does not wipe the last good ranking.
        OnClanTournamentListReady.Deliver(nullptr);
        return;
    }
    // An answer that is Ok but has no data leaves the map empty and is delivered as an empty
    // ranking, not as a missing one: no rows are drawn and no new try follows.
    DictClanTournamentInfo.clear();
    if (response.data) {
        for (const ClanInfoS& clan : response.data->arrclaninfo)
            Log("clan tournament: {} {}", clan.clantag, clan.location);
        Fill(DictClanTournamentInfo, response.data->arrclaninfo, &ClanInfoS::clantag);
    }
    InvokeKelpTournamentClanListReady(DictClanTournamentInfo);
}

void UIEventClanTournament::TargetClanMemberListCallback(const KelpGamesClanMemberListResponse& response)
{
    if (!response.IsOk()) {
        Log("TargetClanMemberListCallback: the list did not come");
        OnClanMemberListReady.Deliver(nullptr);
        return;
    }
    // Emptied only after the status check, so members who have left the clan disappear with a good
    // answer, while a failed one keeps the former list.
    DictClanMemberInfo.clear();
    if (response.data) {
        for (const FriendInfoS& member : response.data->arrfriendinfo)
            Log("clan tournament member: {} {}", member.usertag, member.totalscore);
        Fill(DictClanMemberInfo, response.data->arrfriendinfo, &FriendInfoS::usertag);
    }
    InvokeKelpClanMemberListReady(DictClanMemberInfo);
}

void UIEventClanTournament::InvokeKelpTournamentClanListReady(const ClanInfoMap& clans)
{
    // Listeners get the address of the kept map, not a copy. The next good answer rewrites it, so
    // a listener has to finish with it during the call.
    OnClanTournamentListReady.Deliver(&clans);
}

void UIEventClanTournament::InvokeKelpClanMemberListReady(const FriendInfoMap& members)
{
    OnClanMemberListReady.Deliver(&members);
}

void UIEventClanTournament::OnShowClanTournamentList(const ClanInfoMap* clans)
{
    // Whichever list answers first ends the wait, even when it brings nothing.
    _waitBlock->SetActive(false);
    if (!clans) {
        _lostConnectionBlock->SetActive(true);
        RepeatRequest(NoListRetrySeconds, ListType::ClanTournament);
        return;
    }
    _lostConnectionBlock->SetActive(false);
    // A new try draws into the same root, so the old rows go first or the ranking would appear
    // twice.
    clanItemRootTournament->DestroyChildren();
    preRank = StoredRank(RankKey, static_cast<int>(clans->size()));

    const KelpSocialController* social = Social();
    // Without a known own clan no row counts as the player's, and clanRank keeps its former value.
    const std::optional<std::string> own =
        social && social->MyClanInfoS ? std::optional(social->MyClanInfoS->clantag) : std::nullopt;
    // Counts places from 1, while the rows take an index from 0: the third clan has b = 3 and its
    // row gets 2.
    int b = 1;
    for (const auto& [tag, clan] : *clans) {
        const bool isMe = own && clan.clantag == *own;
        if (isMe) {
            clanRank = b;
            if (SocialState() == SocialEventState::Finished) {
                // Reads clanRank, so it has to follow the assignment above.
                InitGifts();
                if (playerRank <= RewardedPlaces)
                    _bottomButton->SetActive(true);
            }
            KeyValueStore::SetInt(RankKey, playerRank);
            KeyValueStore::Save();
        }
        const Ref<UIGlobalRankClanItem> row = AddTournamentClanItem(isMe);
        Log("clan row {} {}", clan.clantag, clan.name);
        row->UpdateClanListItemUI(clan, b - 1, true);
        if (isMe)
            myClanItem = row;
        globalClanList.push_back(row);
        ++b;
    }
}

void UIEventClanTournament::OnShowClanMemberList(const FriendInfoMap* members)
{
    _waitBlock->SetActive(false);
    if (!members) {
        // Tells the next try to ask for the members too; without it only the clan list would be
        // asked for again.
        membersMissing = true;
        _lostConnectionBlock->SetActive(true);
        // The clan list's type is right here: a new try always starts with the clan list and adds
        // the members when they are missing.
        RepeatRequest(NoListRetrySeconds, ListType::ClanTournament);
        return;
    }
    _lostConnectionBlock->SetActive(false);
    clanMemberListRoot->DestroyChildren();
    // Read before the loop stores the new place under the same key, so preRank holds the place of
    // the previous display.
    preRank = StoredRank(PreRankKey, static_cast<int>(members->size()));

    const std::string me = AppUtils::GetUserTag(false);
    int b = 1;
    for (const auto& [tag, member] : *members) {
        const bool isMe = member.usertag == me;
        if (isMe) {
            playerRank = b;
            // Only switches the button on. A member in place 4 or lower leaves it as
            // SetTournamentState or the clan list set it.
            if (SocialState() == SocialEventState::Finished && playerRank <= MemberClaimPlaces)
                _bottomButton->SetActive(true);
            KeyValueStore::SetInt(PreRankKey, playerRank);
            KeyValueStore::Save();
        }
        const Ref<UIGlobalRankPlayerItem> row = AddClanMemberItem(isMe);
        row->UpdatePlayerListItemUI(member, b - 1, false);
        if (isMe)
            myPlayerItem = row;
        globalPlayerList.push_back(row);
        ++b;
    }
}

Ref<UIGlobalRankClanItem> UIEventClanTournament::AddTournamentClanItem(bool isMe)
{
    const Ref<UIGlobalRankClanItem> row =
        Instantiate(isMe ? _TournamentClanItemPrefabMy : _TournamentClanItemPrefab, clanItemRootTournament);
    // Switches the copy on whatever the prefab's own state is.
    row->Owner()->SetActive(true);
    return row;
}

Ref<UIGlobalRankPlayerItem> UIEventClanTournament::AddClanMemberItem(bool isMe)
{
    const Ref<UIGlobalRankPlayerItem> row =
        Instantiate(isMe ? _ClanMemberItemPrefabMy : _ClanMemberItemPrefab, clanMemberListRoot);
    row->Owner()->SetActive(true);
    return row;
}

// Schedules one delayed try for the missing lists. While one is waiting, further calls are ignored
// together with their delay and list type.
void UIEventClanTournament::RepeatRequest(float delay, ListType listType)
{
    // Both lists may fail at once; one try asks for both, so the tries do not multiply.
    if (retryPending)
        return;
    retryPending = true;
    InvokeHelper::Invoke(
        [self = Ref(this), listType] {
            if (!self)
                return;
            // Reset before asking again: if the server is still offline, the request fails within
            // this call and has to be able to schedule the next try.
            self->retryPending = false;
            // Nothing of the window animates, so nothing is stopped; the clan list is asked for again, and the member
            // list when it did not come either.
            if (!self->gotRequestsError || !self->IsActiveAndEnabled())
                return;
            // A closed window stops the chain here, since nothing is scheduled again until another
            // opening fails to get a list.
            Log("UIEventClanTournament: asking for the clan list again");
            const bool members = self->membersMissing;
            if (self->AskForClanList(listType) && members)
                self->AskForMemberList();
        },
        delay);
}

void UIEventClanTournament::OnApplicationFocus(bool focused)
{
    if (focused)
        Log("切回前台，自动重新获取 功能 disabled");
}

// The reward.

void UIEventClanTournament::InitGifts()
{
    ranktext->SetText(std::to_string(clanRank));
    const int coins = RewardCoins(clanRank);
    if (coins == 0) {
        noRewardPanel->SetActive(true);
        curReward->SetActive(false);
        Log("UIEventClanTournament: no reward for place {}", clanRank);
        return;
    }
    noRewardPanel->SetActive(false);
    curReward->SetActive(true);
    cointext->SetNumber(coins);
}

// Packs are found by name, so place 3 needs one called ClanTourReward_3. Null stands for a place
// outside 1 to RewardedPlaces or for packs that are not there.
Asset<GiftsInBoxPack> UIEventClanTournament::GetPresetPack(int index)
{
    const Asset<AllScrapsGiftsPacks>& packs = GameController::Instance()->AllScrapsGiftsPacks();
    if (index < 1 || index > RewardedPlaces || !packs)
        return nullptr;
    return packs->GetPack(Format("ClanTourReward_{0}", index));
}

bool UIEventClanTournament::OnOpenGiftBox(int rank, Action onGranted)
{
    if (rank < 1 || rank > RewardedPlaces)
        return false;
    const auto giftBox = UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
    Log("ClanTour:: rank {} {}", playerRank, clanRank);
    // Leaves before onGranted is attached, so a claim whose box cannot open is not marked paid.
    if (!giftBox || !DailyBonusController::HasInstance())
        return false;
    const UIDailyBonusGiftBox::GiftBoxConfigure configure{
        .Day = 0, .GiftsPack = GetPresetPack(rank), .boxTitle = UIDailyBonusGiftBox::GiftBoxTitle::ClanTourReward};
    std::vector<UIOpenGiftBoxPopup::Gift> gifts = DailyBonusController::Instance()->InitBoxGiftList(configure);
    // The closing handler only logs. Closing does not prove that the gifts were granted, so
    // payment hangs on the granted handler instead.
    giftBox->SetData(configure, std::move(gifts), [] { Log("ClanTour: the gift box has closed"); }, true, false);
    // Attached before the window opens, so no grant can come ahead of it.
    giftBox->SetOnGranted(std::move(onGranted));
    giftBox->OpenWindow();
    return true;
}

void UIEventClanTournament::PayClaim(const std::string& tournament, int place)
{
    // Without a box no granted handler would ever run, so a place such as 6 is marked paid and
    // saved here; otherwise its claim would be offered again and again.
    if (place < 1 || place > RewardedPlaces)
        return TournamentClaims::MarkPaidAndSave(tournament);
    // A box that does not come, or is left unopened, leaves the claim kept, and it is offered again.
    OnOpenGiftBox(place, [tournament] { TournamentClaims::MarkPaid(tournament); });
}

void UIEventClanTournament::ClaimClanTourRewards()
{
    if (GameController::GetProgress().MaxMatch3Level <
        GameController::Instance()->GameSettings()->ClanTourAttendLevelLeast)
        return;
    const KelpSocialController* social = Social();
    // Only the part before the first underscore names the tournament: "a_b_c" gives "a". Without a
    // controller the name is empty, and the claim is sent without being kept.
    const std::string tournament = TournamentClaims::TournamentOf(social ? social->LastClanTourTagAndGroup : "");
    // clanRank is stored with the kept claim, and a later resume pays by it. If the window is gone
    // when the answer comes, the handler does nothing and the claim stays kept.
    if (!TournamentClaims::Send(RemoteTriggerType::ClaimClanTour, tournament, clanRank,
                                Handler(Ref(this), &UIEventClanTournament::RemoteTriggerCallback)))
        Log("ClaimClanTourRewards: not sent");
}

// Pays the place stored with the claim, since clanRank may by now belong to another tournament. An
// unanswered resume clears resumedClaim, so a later check can send it again.
void UIEventClanTournament::ResumeOpenClaim(const std::string& checkedTag)
{
    TournamentClaims::Resume(RemoteTriggerType::ClaimClanTour, checkedTag, Ref(this),
                             &UIEventClanTournament::resumedClaim, &UIEventClanTournament::PayClaim);
}

void UIEventClanTournament::RemoteTriggerCallback(const RemoteTriggerResponse& response)
{
    // Settling also updates the kept claims: a refusal or a reward paid before removes them, while
    // a grant still to be paid keeps its claim until the box is granted.
    const TournamentClaims::Settled settled = TournamentClaims::Settle(RemoteTriggerType::ClaimClanTour, response);
    switch (settled.outcome) {
    // No answer and a refusal both return early, so the controller's state and the town icon stay
    // as they are.
    case TournamentClaims::Outcome::Unanswered:
        return Log("ClaimClanTour: no answer, status {}", static_cast<int>(response.Status()));
    case TournamentClaims::Outcome::Refused: return Log("ClaimClanTour: refused");
    // Opens no box, but goes on to the clean-up below, because this tournament is over for the
    // player.
    case TournamentClaims::Outcome::PaidAlready: Log("ClaimClanTour: paid already"); break;
    // The coins promised are those of the clan's place, so the box is that place's.
    case TournamentClaims::Outcome::Pay: PayClaim(settled.tournament, clanRank); break;
    }
    // Set before the town icon is refreshed, so the refresh comes after the tournament has ended
    // for the controller. It does not wait for the box to be opened.
    if (KelpSocialController* social = Social())
        social->ClanTourEventState = SocialEventState::None;
    if (const Ref<UIGameWindow> town = Town())
        town->UpdateClanTourIcon();
}

// The buttons.

void UIEventClanTournament::OnClickClaim()
{
    // Only sends the claim. The answer comes later through RemoteTriggerCallback, which needs the
    // window object to exist but not to be open.
    ClaimClanTourRewards();
    CloseWindow({PopupCallbackType::None});
    GameController::GetProgress().ClanEventTour = SocialEventState::Opening;
}

void UIEventClanTournament::OnClickTipsButton()
{
    CloseWindow();
    const auto popup = UIMainController::Instance()->GetWindow<UIEventPreWarmPopup>(UIEventPreWarmPopup::NameId);
    if (!popup)
        return;
    // The popup's closing is reported to the town screen, not to this window, which is already
    // closed. The town may be gone by then too, hence the check in the handler.
    const Ref<UIGameWindow> town = Town();
    popup->SetData(
        [town](PopupCallbackParameters result) {
            if (town)
                town->OnClanTourPreWarmPopupClosed(std::move(result));
        },
        {SocialEventType::clantournament, true}, false);
    popup->OpenPopup();
}

void UIEventClanTournament::OnClickCloseButton()
{
    EventHelper::SafeCall(_callback, PopupCallbackParameters{PopupCallbackType::None});
    // Set before closing, so code that asks CloseClanTour() while the window closes already sees
    // that the player used the close button.
    closeclantour = true;
    CloseWindow();
}
