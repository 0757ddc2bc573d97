/*
 * Shows one clan's page with its members and carries out joining, leaving and editing. SetData
 * names the clan, OpenWindow asks for its record, ShowClan draws it and then asks for the member
 * list. A failed answer to either leads to ShowMissingAndRetry, which starts again from the
 * record. Joining and leaving close the page once the request is sent, and their answers update
 * the profile in KelpSocialController later.
 */
#include "social/clans/UIClanInfoPopup.h"

#include "content/localization/Language.h"
#include "core/InvokeHelper.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GameSettings.h"
#include "player/ProgressData.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanBadgeView.h"
#include "social/clans/ClanRequests.h"
#include "social/clans/ClanStatus.h"
#include "social/clans/UIClanCreateModifyTab.h"
#include "social/clans/UIClanInfoItem.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/ranking/UIGlobalRankPlayerItem.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr float RetrySeconds = 10;
// The name under which ShowMissingAndRetry cancels and replaces a pending retry.
constexpr char RetryCall[] = "retry";
constexpr double ReopenPause = 0.08;

Ref<KelpSocialController> Social()
{
    return KelpSocialController::Instance();
}

int MaxLevel()
{
    return GameController::GetProgress().MaxMatch3Level;
}

Ref<UIMyClanPopup> ClanPopup()
{
    return UIMainController::Instance()->GetWindow<UIMyClanPopup>(UIMyClanPopup::NameId);
}

} // namespace

ENGINE_TYPE(UIClanInfoPopup, UIPopupWindow);

void UIClanInfoPopup::Describe(TypeBuilder<UIClanInfoPopup>& type)
{
    ENGINE_REQUIRED(type, clanCreateModifyTab, memberRoot, headerRoot, _lostConnectionBlock, _waitBlock, joinButton,
                    closeButton, editButton, leaveButton, tagText, nameText, descText, requiredLevelText, statusText,
                    locationText, memberCountText, clanBadgeCamp, clanBadgeBG, clanBadgeIcon, memberItemTemplate,
                    headerItemTemplate);
    ENGINE_METHODS(type, JoinClan, LeftClan, OnClickModifyClan, OnClickExitModifyClan);
}

void UIClanInfoPopup::SetData(const std::string& clanTag)
{
    // Which buttons fit depends on whose clan this is, so they stay hidden until ShowClan has the
    // record.
    for (const auto& button : {joinButton, closeButton, editButton, leaveButton})
        button->SetActive(false);
    ClanToRequestTag = clanTag;
    // Otherwise the rows of the clan shown before would stand under the new one until its answer
    // came.
    DestroyRows();
}

void UIClanInfoPopup::DestroyRows()
{
    memberRoot->DestroyChildren();
    headerRoot->DestroyChildren();
}

void UIClanInfoPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    StopAllRoutines();
    _lostConnectionBlock->SetActive(false);
    _waitBlock->SetActive(false);
    gotRequestsError = true;
    // A page opened without a tag shows the deployment's fallback clan.
    if (ClanToRequestTag.empty())
        ClanToRequestTag = KelpConstants::Deployment().fallbackClanTag;
    // Offline or without a session nothing is asked; the page says so and tries again.
    if (!TryGetTargetClanInfo(ClanToRequestTag, true))
        ShowMissingAndRetry();
}

// False means that nothing was asked and no answer will come, so the caller has to deal with it,
// as OpenWindow does.
bool UIClanInfoPopup::TryGetTargetClanInfo(const std::string& clanTag, bool /*forceGet*/)
{
    return ClanRequests::TryGetClanInfo(clanTag, _waitBlock,
                                        ClanRequests::To(this, &UIClanInfoPopup::TargetClanInfoCallback));
}

bool UIClanInfoPopup::TryGetTargetClanMemberList(const std::string& clanTag, bool /*forceGet*/)
{
    return ClanRequests::TryGetMemberList(clanTag,
                                          ClanRequests::To(this, &UIClanInfoPopup::TargetClanMemberListCallback));
}

void UIClanInfoPopup::TargetClanInfoCallback(const ClanInfoResponse& answer)
{
    if (answer.IsOk() && answer.data)
        return ShowClan(*answer.data);
    // A refused or lost answer ends the wait as a missing record does, and asks again.
    _waitBlock->SetActive(false);
    ShowMissingAndRetry();
}

void UIClanInfoPopup::ShowMissingAndRetry()
{
    _lostConnectionBlock->SetActive(true);
    // The record and the member list can both fail; cancelling first keeps a single retry pending.
    CancelCalls(RetryCall);
    CallLater(
        RetrySeconds,
        [self = Ref(this)] {
            if (!self->gotRequestsError)
                return;
            self->StopAllRoutines();
            // The notice goes only when the question could be asked. Its answer then draws the
            // page or brings the notice back.
            if (self->IsActiveAndEnabled() && self->TryGetTargetClanInfo(self->ClanToRequestTag, true))
                self->_lostConnectionBlock->SetActive(false);
        },
        RetryCall);
}

void UIClanInfoPopup::ShowClan(const ClanInfoS& clan)
{
    _lostConnectionBlock->SetActive(false);
    _waitBlock->SetActive(false);
    TargetClanInfo = clan;
    tagText->SetText("#" + clan.clantag);
    nameText->SetText(clan.name);
    descText->SetText(clan.desc);
    ClanBadgeView::Draw(clan.badge, clanBadgeCamp, clanBadgeBG, clanBadgeIcon);
    requiredLevelText->SetText(std::to_string(clan.requiredlevel));
    statusText->SetText(ClanStatus::Text(clan.status));
    locationText->SetText(Language::GetCountryFullName(clan.location));

    const Ref<KelpSocialController> social = Social();
    const std::string myClan = social->MyClanTag().value_or("");
    // A player in no clan may join, and a member may leave or, as founder, edit. For someone in
    // another clan neither branch applies, and the buttons stay as SetData left them.
    if (myClan.empty()) {
        joinButton->SetActive(true);
        closeButton->SetActive(false);
    } else if (myClan == clan.clantag) {
        joinButton->SetActive(false);
        closeButton->SetActive(false);
        leaveButton->SetActive(true);
        editButton->SetActive(clan.foundertag == UIMyClanPopup::MyProfileTag());
    }

    // A retry can bring the same clan twice, and without this the header would be added a second
    // time.
    DestroyRows();
    const Ref<UIClanInfoItem> header = Instantiate(headerItemTemplate, headerRoot);
    header->Owner()->SetActive(true);
    header->UpdateClanInfoItemUI(clan);
    // Asked only now that TargetClanInfo is set, because the list's callback reads the founder
    // from it to mark the founder's row.
    TryGetTargetClanMemberList(clan.clantag, true);
}

void UIClanInfoPopup::TargetClanMemberListCallback(const KelpGamesClanMemberListResponse& answer)
{
    // A refused or lost answer is told as a missing list is, and asked for again.
    if (!answer.IsOk() || !answer.data)
        return ShowMissingAndRetry();
    _lostConnectionBlock->SetActive(false);
    memberRoot->DestroyChildren();
    const std::string founder = TargetClanInfo ? TargetClanInfo->foundertag : std::string();
    // Starts at 0 as the place of the first row and ends as the number of members, which the lines
    // after the loop use.
    int index = 0;
    for (const FriendInfoS& member : answer.data->arrfriendinfo) {
        const Ref<UIGlobalRankPlayerItem> row = Instantiate(memberItemTemplate, memberRoot);
        row->Owner()->SetActive(true);
        row->UpdateClanMemberListItemUI(member, index++, member.usertag == founder);
    }
    // A full clan shows status 3 instead of its own. Only the text changes: JoinClan still decides
    // by the status in the record.
    if (index == UIMyClanPopup::MaxMembers)
        statusText->SetText(ClanStatus::Text(3));
    memberCountText->SetText(NumberTexts::Amount(index) + "/" + NumberTexts::Amount(UIMyClanPopup::MaxMembers));
}

void UIClanInfoPopup::TryCloseWindowByEscapeButton()
{
    // Escape works only once the window has fully opened and nothing holds it back.
    if (!_preventEscape && IsWindowCompletelyOpen())
        CloseWindow();
}

void UIClanInfoPopup::CloseWindow()
{
    if (const Ref<UIMyClanPopup> clans = ClanPopup())
        clans->TopTitle(UIMyClanPopup::Title::Clans);
    Report({PopupCallbackType::None});
    // While the edit form is open, closing only leads back to the member list; the next close
    // shuts the window.
    if (!ModifyClan())
        return OnClickExitModifyClan();
    UIPopupWindow::CloseWindow();
    if (clanInfo)
        GameController::Instance()->ShowGameUIHud();
}

// The returned callback captures nothing of the page, so it can run after the page is gone. It
// waits until the window is no longer visible before it shows the HUD.
PopupCallback UIClanInfoPopup::ShowTownHudOnceClosing()
{
    return [](const PopupCallbackParameters&) {
        const auto closing = [] {
            const Ref<UIBaseWindow> info =
                UIMainController::HasInstance() ? UIMainController::Instance()->GetWindow(NameId) : nullptr;
            // A missing controller or window counts as closed; otherwise the wait would never end.
            return !info || !info->IsWindowVisible();
        };
        InvokeHelper::Invoke(
            [] {
                if (const Ref<GameController> game = GameController::Instance())
                    game->ShowGameUIHud();
            },
            Until(closing));
    };
}

void UIClanInfoPopup::JoinClan()
{
    if (!TargetClanInfo)
        return;
    const int clanLevel = GameController::Instance()->GameSettings()->ClanOpenMatch3Level;
    // The level must be passed, not just reached: with a limit of 20, a player at 20 gets the
    // alert and one at 21 goes on.
    if (MaxLevel() <= clanLevel) {
        const auto alert = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
        if (!alert)
            return;
        AlertPopupParameters parameters;
        parameters.TitleText = Language::Get("userprofile.CanNotJoinClanTitle", "Social");
        parameters.DescriptionText = Format(Language::Get("userprofile.CanNotJoinClanDesc", "Social"), clanLevel);
        parameters.ShowButtonAccept = true;
        alert->SetData(parameters);
        alert->OpenPopup([self = Ref(this)](PopupCallbackParameters result) {
            if (self && result.CallbackType == PopupCallbackType::Accepted)
                self->_callback = nullptr;
        });
        return;
    }
    const ClanInfoS& clan = *TargetClanInfo;
    // Only status 0 lets a player join directly. The required level need only be reached: for a
    // clan that asks 30, a player at 30 passes and one at 29 is refused.
    if (clan.status > 0 || MaxLevel() < clan.requiredlevel)
        return ClanStatus::ShowRefusal(ClanStatus::Refusal(clan, MaxLevel()));
    const Ref<KelpSocialController> social = Social();
    if (!social->MyClanTag().value_or("").empty())
        return ClanStatus::ShowAlreadyInClan();
    // The callback is static because the page closes below without waiting for the answer. When
    // nothing could be sent, the page stays open.
    if (!ClanRequests::TryPostJoin(clan.clantag, &UIClanInfoPopup::JoinClanCallback))
        return;
    const Ref<GameController> game = GameController::Instance();
    if (game->GameUI)
        game->GameUI->OnResetBottomMenuAndCloseAllTabs();
    CloseWindow();
}

void UIClanInfoPopup::JoinClanCallback(const KelpGamesUserProfileResponse& answer)
{
    if (!ClanRequests::Joined(answer))
        return GameController::Instance()->OnOpenLostConnectionPopup();
    // The profile must be stored before the routine starts, since the routine reads the new clan's
    // tag from the social controller.
    KelpSocialController::Instance()->MyProfileInfo = answer.data;
    InvokeHelper::Invoke(DelayOpenMyClanAgain());
}

Routine UIClanInfoPopup::DelayOpenMyClanAgain()
{
    if (const Ref<UIMyClanPopup> clans = ClanPopup()) {
        // The clan popup is refilled only after it has closed completely. The wait also ends if
        // the popup is destroyed.
        co_await Until([clans] { return !clans || clans->IsWindowCompletelyClosed(); });
        co_await Seconds(ReopenPause);
        // Checked again because the popup may have gone during the waits above.
        if (clans) {
            clans->SetData(KelpSocialController::Instance()->MyClanTag().value_or(""));
            clans->SetChatAndClanTabsActive(true);
        }
    }
    if (const Ref<GameController> game = GameController::Instance(); game && game->GameUI)
        game->GameUI->OnClickMyClan();
}

void UIClanInfoPopup::LeftClan()
{
    // A tap that comes after the leave has landed, while the page still closes, has nothing left to do.
    if (!TargetClanInfo || Social()->MyClanTag() != TargetClanInfo->clantag)
        return;
    // The answer may come after the page has closed, so the callback touches only the social
    // controller. Profile, clan record and member list are changed together, so that no trace of
    // the clan just left remains there.
    const bool sent =
        ClanRequests::TryPostLeave(TargetClanInfo->clantag, [](const KelpGamesUserProfileResponse& answer) {
            if (!ClanRequests::BringsProfile(answer))
                return GameController::Instance()->OnOpenLostConnectionPopup();
            const Ref<KelpSocialController> social = KelpSocialController::Instance();
            social->MyProfileInfo = answer.data;
            social->MyClanInfoS.reset();
            social->DictClanMemberInfo.clear();
        });
    // An unsent request leaves the page open, so the player can tap again.
    if (!sent)
        return;
    const Ref<GameController> game = GameController::Instance();
    if (game->GameUI)
        game->GameUI->OnResetBottomMenuAndCloseAllTabs();
    CloseWindow();
}

void UIClanInfoPopup::OnClickModifyClan()
{
    // The mode must be set before the form is activated, because the form's OnEnable reads it to
    // choose between the clan's data and an empty founding.
    clanCreateModifyTab->SetData(true);
    clanCreateModifyTab->Owner()->SetActive(true);
    memberRoot->SetActive(false);
    leaveButton->SetActive(false);
    editButton->SetActive(false);
}

// Reached from CloseWindow and from the form once it has posted an edit. Both buttons come back
// without a new check of the player, which rests on ShowClan having offered editing to the founder
// alone.
void UIClanInfoPopup::OnClickExitModifyClan()
{
    clanCreateModifyTab->Owner()->SetActive(false);
    memberRoot->SetActive(true);
    leaveButton->SetActive(true);
    editButton->SetActive(true);
}

// True while the edit form is hidden, that is, when the page is not editing; CloseWindow relies on
// this sense.
bool UIClanInfoPopup::ModifyClan() const
{
    return !clanCreateModifyTab->Owner()->IsActive();
}
