/*
 * Fills one row of a clan list from a server record and answers its two taps, one for the clan's
 * details and one for joining. Both taps work on the copy of the record that the fill keeps, and
 * do nothing before there is one. A join has to pass the checks of status, level and present clan
 * before it is posted. Its answer goes to a static callback, which stores the new profile and
 * leads the player on to the clan screen.
 */
#include "social/clans/UISearchClanItem.h"

#include "content/localization/Language.h"
#include "core/InvokeHelper.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "player/ProgressData.h"
#include "server/GameServer.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanBadgeView.h"
#include "social/clans/ClanRequests.h"
#include "social/clans/ClanStatus.h"
#include "social/clans/UIClanInfoPopup.h"
#include "social/clans/UIMyClanPopup.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UISearchClanItem, Component);

void UISearchClanItem::Describe(TypeBuilder<UISearchClanItem>& type)
{
    ENGINE_REQUIRED(type, joinButton, tagText, nameText, memberText, clanBadgeCamp, clanBadgeBG, clanBadgeIcon);
    ENGINE_METHODS(type, OnClickShowClanDetails, JoinClan);
}

void UISearchClanItem::UpdateClanListItemUI(const ClanInfoS& clan, int index)
{
    _clanInfo = clan;
    _index = index;
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    // Hidden only on the row of the player's own clan. A member of another clan still sees the
    // button and is refused in `JoinClan`.
    joinButton->SetActive(!social->MyClanInfoS || social->MyClanInfoS->clantag != clan.clantag);
    tagText->SetText(clan.clantag);
    nameText->SetText(clan.name);
    ClanBadgeView::Draw(clan.badge, clanBadgeCamp, clanBadgeBG, clanBadgeIcon);
    memberText->SetText(NumberTexts::Amount(clan.member) + "/" + NumberTexts::Amount(UIMyClanPopup::MaxMembers));
}

void UISearchClanItem::OnClickShowClanDetails()
{
    if (!_clanInfo)
        return;
    const Ref<UIMainController> windows = UIMainController::Instance();
    const auto info = windows->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    if (!info)
        return;
    GameController::Instance()->HideGameUIHud();
    // The title is changed only if the clan screen exists; the details open either way.
    if (const auto clans = windows->GetWindow<UIMyClanPopup>(UIMyClanPopup::NameId))
        clans->TopTitle(UIMyClanPopup::Title::ClanInfo);
    info->SetData(_clanInfo->clantag);
    info->OpenPopup(UIClanInfoPopup::ShowTownHudOnceClosing(), false);
}

void UISearchClanItem::JoinClan()
{
    if (!_clanInfo)
        return;
    // The highest level reached has to be at least the required one: with 30 required, 29 is
    // refused and 30 passes.
    const int maxLevel = GameController::GetProgress().MaxMatch3Level;
    // A status of 0 or below is an open clan, as on the clan's page; only a positive one refuses.
    if (_clanInfo->status > 0 || maxLevel < _clanInfo->requiredlevel)
        return ClanStatus::ShowRefusal(ClanStatus::Refusal(*_clanInfo, maxLevel));
    isJoin = true;
    const std::string myClan = KelpSocialController::Instance()->MyClanTag().value_or("");
    // A tap that comes after the join has landed, while the list still shows the row, has nothing left to do.
    if (myClan == _clanInfo->clantag)
        return;
    if (!myClan.empty())
        return ClanStatus::ShowAlreadyInClan();
    ClanRequests::TryPostJoin(_clanInfo->clantag, &UISearchClanItem::JoinOrLeftClanCallback);
}

// Uses nothing of the row, so the answer can be handled after a new search has replaced the list.
void UISearchClanItem::JoinOrLeftClanCallback(const KelpGamesUserProfileResponse& answer)
{
    if (!ClanRequests::Joined(answer))
        return GameController::Instance()->OnOpenLostConnectionPopup();
    KelpSocialController::Instance()->MyProfileInfo = answer.data;
    if (const auto info =
            UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId)) {
        info->SetData(Language::Get("clan.JoinClanAction", "Social"));
        info->OpenWindow();
    }
    // Started last, when the joined profile is already stored.
    InvokeHelper::Invoke(GameController::Instance()->DelayOpenMyClanAfterJoin());
}
