/*
 * Runs the clan screen as a chain in which one answer triggers the next request. SetData stores
 * the clan tag and must come before OpenWindow, which picks the view through setClanUnlocked and
 * sends the first request. The steps share MyClanInfoS of the social controller: the clan step
 * writes it, and the member step reads the founder from it, writes back the counted members and
 * passes its tag on to the chat. A missing record in either step shows the lost-connection block
 * and plans a retry that begins again at the clan. Leaving, founding and editing update the stored
 * clan state before the screen is shown anew.
 */
#include "social/clans/UIMyClanPopup.h"

#include "content/localization/Language.h"
#include "core/InvokeHelper.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "player/ProgressData.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanBadgeView.h"
#include "social/clans/ClanRequests.h"
#include "social/clans/TabRecommendedClan.h"
#include "social/clans/UIClanChatMsgItem.h"
#include "social/clans/UIClanChatRequestLifeItem.h"
#include "social/clans/UIClanCreateModifyTab.h"
#include "social/clans/UIClanInfoItem.h"
#include "social/clans/UIClanInfoPopup.h"
#include "social/inbox/MessagesManager.h"
#include "social/ranking/UIGlobalRankPlayerItem.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// After a list that did not come, the screen waits this long before it tries again.
constexpr float RetrySeconds = 10;
// The name under which the delayed retry is filed, so that a newer failure can cancel the one
// still waiting.
constexpr char RetryCall[] = "retry";

int ClanLevel()
{
    return GameController::Instance()->GameSettings()->ClanOpenMatch3Level;
}

// Compares the highest level reached, not the one being played. The bound itself is open: with a
// clan level of 20, a maximum of 19 is locked and 20 is not.
bool IsLocked()
{
    return GameController::GetProgress().MaxMatch3Level < ClanLevel();
}

Ref<KelpSocialController> Social()
{
    return KelpSocialController::Instance();
}

} // namespace

ENGINE_TYPE(UIMyClanPopup, UIPopupWindow);

void UIMyClanPopup::Describe(TypeBuilder<UIMyClanPopup>& type)
{
    // The methods below use these references without a null test, so each has to be set. The
    // optional clanInfoOnChat is registered apart and tested before use.
    ENGINE_REQUIRED(type, openView, lockView, titleObject, titleText, tabs, noClanParts, chatParts,
                    _lostConnectionBlock, _waitBlock, requestLifeButton, requestLifeSprites, requestLifeLabel,
                    requestLifeCountDown, countDownText, countDownUpdater, debugResetButton, leaveClanButton,
                    clanNameText, onlineMembersText, totalMembersText, clanBadgeBG, clanBadgeIcon, clanBadgeCamp,
                    chatRoot, memberRoot, modifyTabRoot, clanInfoItemTemplate, memberItemTemplate,
                    myRequestLifeTemplate, otherRequestLifeTemplate, commonMessageTemplate, chatScrollbar,
                    tabRecommendedClan, clanCreateModifyTab);
    ENGINE_FIELDS(type, clanInfoOnChat);
    ENGINE_METHODS(type, LeftClan, OnClickModifyClan, OnClickExitModifyClan, OnClickCreateClan, OnClickInfo,
                   OnClickCloseInfo, OnClickButtonPlayOn, OnClickButtonRequestLife, OnClickResetData, HudTopClanNotOpen,
                   ShowTopClanNotOpen, showClanInfoOnChat);
}

std::string UIMyClanPopup::MyProfileTag()
{
    const Ref<KelpSocialController> social = Social();
    return social->MyProfileInfo ? social->MyProfileInfo->usertag : GameServer::Instance().GetUserTag();
}

void UIMyClanPopup::SetData(const std::string& clanTag)
{
    debugResetButton->SetActive(false);
    ClanToRequestTag = clanTag;
    modifyTabRoot->SetActive(false);
    // Reads ClanToRequestTag to choose between the member and the no-clan view, so the new tag has
    // to be stored first.
    setClanUnlocked();
    isFirstPopup = true;
}

// Chooses the view from the stored tag before the base class opens the window, then asks for the
// clan. A locked screen stops before any request, and a missing profile is requested while the
// window closes again.
void UIMyClanPopup::OpenWindow()
{
    const Ref<GameController> game = GameController::Instance();
    if (game->GameUI)
        game->GameUI->ShowBottomElements(true);
    debugResetButton->SetActive(false);
    setClanUnlocked();
    UIPopupWindow::OpenWindow();

    leaveClanButton->SetActive(false);
    _lostConnectionBlock->SetActive(false);
    _waitBlock->SetActive(false);
    // OnRequestsRetry returns at once while this flag is false, so it is raised before the first
    // request can fail.
    gotRequestsError = true;
    gotClanChatMsgRequestsError = true;
    Enable();
    if (IsLocked())
        return;
    const Ref<KelpSocialController> social = Social();
    if (social->MyProfileIsEmpty()) {
        social->TryGetMyProfile(false);
        return CloseWindow();
    }
    // The result only tells that a request went out, not that the clan came. With an empty tag or
    // offline it is false, and the view chosen by setClanUnlocked stays.
    if (TryGetTargetClanInfo(ClanToRequestTag, true) && !IsLocked())
        SetChatAndClanTabsActive(true);
}

void UIMyClanPopup::TryCloseWindowByEscapeButton()
{
    if (!_preventEscape && IsWindowCompletelyOpen())
        CloseWindow();
}

void UIMyClanPopup::CloseWindow()
{
    // The visibility test and the report come before the base class closes the window. Closing a
    // window that is not visible reports nothing to the opener.
    if (IsWindowVisible())
        Report({PopupCallbackType::None});
    UIPopupWindow::CloseWindow();
    // Runs at every close, also when nothing was reported; without a mailbox it is skipped.
    if (const Ref<MessagesManager> mailbox = MessagesManager::Instance())
        mailbox->StartMailsMessagesReceiver();
}

void UIMyClanPopup::setClanUnlocked()
{
    if (IsLocked()) {
        openView->SetActive(false);
        lockView->SetActive(true);
        titleObject->SetActive(true);
        TopTitle(Title::Clans);
        return;
    }
    lockView->SetActive(false);
    // Hidden for now. SetChatAndClanTabsActive shows it again for a member, while with an empty
    // tag it stays hidden.
    titleObject->SetActive(false);
    openView->SetActive(true);
    SetChatAndClanTabsActive(!ClanToRequestTag.empty());
}

void UIMyClanPopup::SetChatAndClanTabsActive(bool inClan)
{
    if (inClan) {
        TopTitle(Title::MyClan);
        titleObject->SetActive(true);
        // The no-clan view's sign goes with it, also when a clan is founded in the open popup.
        if (titleObject->ChildCount() > 1)
            titleObject->Child(1)->SetActive(false);
    } else {
        TopTitle(Title::Clans);
        if (titleObject->ChildCount() > 1)
            titleObject->Child(1)->SetActive(true);
    }
    noClanParts->SetActive(!inClan);
    chatParts->SetActive(inClan);
    // Both belongs to either view. A member gets Chat, Members and Both, tabs 2, 3 and 4; a player
    // in no clan gets Recommended, Create and Both, tabs 0, 1 and 4.
    const auto shows = [inClan](int tab) {
        return tab == Both || (inClan ? tab == Chat || tab == Members : tab == Recommended || tab == Create);
    };
    const int first = inClan ? Chat : Recommended;
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        tabs[tab]->Owner()->SetActive(shows(tab));
        // Exactly one toggle is switched on, the first of the chosen view, so a tab left on by the
        // other view cannot remain selected.
        tabs[tab]->SetOn(tab == first);
    }
    TrimLifeSendStamps();
}

void UIMyClanPopup::TopTitle(Title title)
{
    // Indexed by the value of Title, so the order must match the enum: Clans is 0, ClanInfo 1,
    // MyClan 2. A new title needs its key at the same position.
    static constexpr const char* Keys[] = {"clan.TitleClans", "clan.TitleClanInfo", "clan.TitleMyClan"};
    titleText->SetText(Language::Get(Keys[static_cast<int>(title)], "Social"));
}

bool UIMyClanPopup::TryGetTargetClanInfo(const std::string& clanTag, bool /*forceGet*/)
{
    return ClanRequests::TryGetClanInfo(clanTag, _waitBlock,
                                        ClanRequests::To(this, &UIMyClanPopup::TargetClanInfoCallback));
}

bool UIMyClanPopup::TryGetTargetClanMemberList(const std::string& clanTag, bool /*forceGet*/)
{
    return ClanRequests::TryGetMemberList(clanTag,
                                          ClanRequests::To(this, &UIMyClanPopup::TargetClanMemberListCallback));
}

void UIMyClanPopup::TargetClanInfoCallback(const ClanInfoResponse& answer)
{
    // A refused or lost answer ends the wait as a missing record does, and asks again.
    OnClanInfoReceived(answer.IsOk() ? answer.data : std::nullopt);
}

// Takes a clan from the server as well as one just stored by the form. No record means the
// lost-connection block and a retry, with the previous MyClanInfoS left in place.
void UIMyClanPopup::OnClanInfoReceived(const std::optional<ClanInfoS>& clan)
{
    _waitBlock->SetActive(false);
    if (!clan)
        return ShowLostConnectionAndRetry();
    _lostConnectionBlock->SetActive(false);
    const Ref<KelpSocialController> social = Social();
    // Stored before the members are requested, because OnClanMemberListReceived takes the founder
    // and the chat's clan tag from it.
    social->MyClanInfoS = clan;
    clanNameText->SetText(clan->name);
    ClanBadgeView::Draw(clan->badge, clanBadgeCamp, clanBadgeBG, clanBadgeIcon);
    const std::string myClan = social->MyClanTag().value_or("");
    // A player without a clan sees no leave button, and the player's own clan shows it. For a
    // different clan the button keeps its present state.
    if (myClan.empty())
        leaveClanButton->SetActive(false);
    else if (myClan == clan->clantag)
        leaveClanButton->SetActive(true);
    TryGetTargetClanMemberList(clan->clantag, true);
}

// An accepted answer goes on even without data, which then leads to the retry. An expired token is
// passed over here, and other failures open the lost-connection popup without planning a retry.
void UIMyClanPopup::TargetClanMemberListCallback(const KelpGamesClanMemberListResponse& answer)
{
    switch (answer.Status()) {
    case GameServerResponseStatus::Ok:
        if (answer.data)
            Social()->ClanMemberListCallback(answer);
        OnClanMemberListReceived(answer.data);
        break;
    case GameServerResponseStatus::TokenExpire: break;
    default: GameController::Instance()->OnOpenLostConnectionPopup();
    }
}

void UIMyClanPopup::OnClanMemberListReceived(const std::optional<ClanMemberInfoListDataS>& members)
{
    _waitBlock->SetActive(false);
    if (!members)
        return ShowLostConnectionAndRetry();
    _lostConnectionBlock->SetActive(false);
    // Clears the old header along with the old rows, so a repeated answer does not list members
    // twice.
    memberRoot->DestroyChildren();
    totalClanMember = 0;
    onlineClanMember = 0;
    // Created before the rows so that it stands above them, but filled only after the loop, when
    // the member count is known.
    const Ref<UIClanInfoItem> header = Instantiate(clanInfoItemTemplate, memberRoot);
    header->Owner()->SetActive(true);
    // A reference, not a copy: the count written below changes the shared record itself. Without a
    // record the founder tag is empty, and the header and the chat request are skipped.
    std::optional<ClanInfoS>& clan = Social()->MyClanInfoS;
    const std::string founder = clan ? clan->foundertag : std::string();
    for (const FriendInfoS& member : members->arrfriendinfo) {
        const Ref<UIGlobalRankPlayerItem> row = Instantiate(memberItemTemplate, memberRoot);
        row->Owner()->SetActive(true);
        // The running total doubles as the row's zero-based position, so it is passed before being
        // increased. Three members with online values 1, 0 and 1 get positions 0, 1 and 2, and end
        // as three in total, two online.
        row->UpdateClanMemberListItemUI(member, totalClanMember, member.usertag == founder);
        ++totalClanMember;
        if (member.online >= 1)
            ++onlineClanMember;
    }
    if (clan) {
        clan->member = totalClanMember;
        header->UpdateClanInfoItemUI(*clan);
    }
    totalMembersText->SetText(NumberTexts::Amount(totalClanMember) + "/" + NumberTexts::Amount(MaxMembers));
    onlineMembersText->SetText(Language::Get("clan.chatonline", "Social") + NumberTexts::Amount(onlineClanMember) +
                               "/" + std::to_string(totalClanMember));
    if (clan)
        TryGetTargetClanChatMsgList(clan->clantag, true);
}

void UIMyClanPopup::ShowLostConnectionAndRetry()
{
    _lostConnectionBlock->SetActive(true);
    // Keeps a single retry waiting, counted from the latest failure. Failures at 0 and 4 seconds
    // give one retry at 14, not two at 10 and 14.
    CancelCalls(RetryCall);
    CallLater(RetrySeconds, [self = Ref(this)] { self->OnRequestsRetry(); }, RetryCall);
}

void UIMyClanPopup::OnRequestsRetry()
{
    // The chat's own retry asks again; the clan and its members come anew at the next opening.
    if (!gotRequestsError)
        return;
    StopAllRoutines();
    // The block disappears only if the popup is active and a request really went out; otherwise it
    // stays visible.
    if (IsActiveAndEnabled() && TryGetTargetClanInfo(ClanToRequestTag, true))
        _lostConnectionBlock->SetActive(false);
}

// Only asks for confirmation. The leave request is sent by OnLeftClanAnswered after the player
// accepts.
void UIMyClanPopup::LeftClan()
{
    const auto alert = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    if (!alert)
        return;
    AlertPopupParameters parameters;
    parameters.TitleText = Language::Get("clan.LeftClanTitle", "Social");
    parameters.DescriptionText = Language::Get("clan.LeftClanDesc", "Social");
    parameters.ShowButtonAccept = true;
    parameters.ShowButtonDenied = true;
    alert->SetData(parameters);
    alert->OpenPopup([self = Ref(this)](PopupCallbackParameters result) {
        if (self)
            self->OnLeftClanAnswered(std::move(result));
    });
}

void UIMyClanPopup::OnLeftClanAnswered(PopupCallbackParameters result)
{
    const Ref<KelpSocialController> social = Social();
    if (result.CallbackType != PopupCallbackType::Accepted || !social->MyClanInfoS)
        return;
    ClanRequests::TryPostLeave(social->MyClanInfoS->clantag,
                               [self = Ref(this)](const KelpGamesUserProfileResponse& answer) {
                                   // The player stays in the clan; the notice tells why nothing changed.
                                   if (!ClanRequests::BringsProfile(answer))
                                       return GameController::Instance()->OnOpenLostConnectionPopup();
                                   const Ref<KelpSocialController> social = Social();
                                   // The shared state is brought up to date even if the popup is
                                   // gone by now; only the notice needs it. Profile, clan and
                                   // members change before the reopening starts, so that it does
                                   // not meet the old clan.
                                   social->MyProfileInfo = answer.data;
                                   social->MyClanInfoS.reset();
                                   social->DictClanMemberInfo.clear();
                                   if (self)
                                       self->ShowInformation(Language::Get("clan.LeftClanAction", "Social"));
                                   InvokeHelper::Invoke(GameController::Instance()->DelayOpenMyClanAfterLeft());
                               });
}

void UIMyClanPopup::ShowInformation(const std::string& text)
{
    if (const auto info =
            UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId)) {
        info->SetData(text);
        info->OpenWindow();
    }
}

void UIMyClanPopup::OnClickModifyClan()
{
    // True prepares the form for editing the present clan, where OnClickCreateClan passes false
    // for founding one. The form is prepared before it becomes visible.
    clanCreateModifyTab->SetData(true);
    modifyTabRoot->SetActive(true);
    memberRoot->SetActive(false);
}

void UIMyClanPopup::OnClickExitModifyClan()
{
    modifyTabRoot->SetActive(false);
    memberRoot->SetActive(true);
}

void UIMyClanPopup::OnClickCreateClan()
{
    clanCreateModifyTab->SetData(false);
    modifyTabRoot->SetActive(true);
    // Create is index 1, so both toggles exist only when the list holds at least two.
    if (tabs.size() > Create) {
        tabs[Recommended]->SetOn(false);
        tabs[Create]->SetOn(true);
    }
    memberRoot->SetActive(false);
}

void UIMyClanPopup::OnClanInfoMofied(const ClanInfoS& clan)
{
    modifyTabRoot->SetActive(false);
    memberRoot->SetActive(true);
    // Stores the tag and switches to the member view first. The record in hand is then drawn
    // without asking for it again, and the member request follows from there.
    SetData(clan.clantag);
    OnClanInfoReceived(clan);
}

void UIMyClanPopup::OnClickInfo()
{
    TopTitle(Title::ClanInfo);
    const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    if (!info)
        return;
    GameController::Instance()->HideGameUIHud();
    info->SetClaninfo(true);
    info->SetData(Social()->MyClanTag().value_or(""));
    // The result callback is empty because the HUD hidden above is brought back by
    // OnClickCloseInfo.
    info->OpenPopup([](PopupCallbackParameters) {}, false);
}

void UIMyClanPopup::OnClickCloseInfo()
{
    const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    // ModifyClan is true while the form is not shown, so this branch means that the form is open.
    // The first click then only leaves the form, with the HUD still hidden, and the next one
    // closes the popup.
    if (info && !info->ModifyClan())
        return info->OnClickExitModifyClan();
    if (info)
        info->CloseWindow();
    GameController::Instance()->ShowGameUIHud();
}

void UIMyClanPopup::OnClickButtonPlayOn()
{
    const Ref<GameController> game = GameController::Instance();
    ProgressData& progress = GameController::GetProgress();
    // Progress and loader are both set to the highest level before the start button's action runs.
    // A player who last replayed level 12 with a maximum of 30 starts level 30.
    progress.Match3Level = progress.MaxMatch3Level;
    Match3Engine::LevelLoadController::SetKey("");
    Match3Engine::LevelLoadController::SetMatch3Type(Match3Type::Default);
    Match3Engine::LevelLoadController::SetCurrentLevelNum(progress.MaxMatch3Level);
    if (game->GameUI)
        game->GameUI->OnStartMatch3ButtonClick();
    CloseWindow();
}

// Touches the title alone, and not for good: the next setClanUnlocked sets its visibility again.
void UIMyClanPopup::HudTopClanNotOpen()
{
    titleObject->SetActive(false);
}

void UIMyClanPopup::ShowTopClanNotOpen()
{
    titleObject->SetActive(true);
}

void UIMyClanPopup::showClanInfoOnChat()
{
    if (clanInfoOnChat)
        clanInfoOnChat->SetActive(true);
}
