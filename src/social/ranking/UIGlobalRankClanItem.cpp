/*
 * Draws a clan in a ranking and handles the taps on its row. UpdateClanListItemUI keeps a copy of
 * the clan's record, which both buttons read later, so taps do nothing before the first fill. The
 * join button leads to the clan's page or, when status or level rules the player out, to an alert
 * with the reason.
 */
#include "social/ranking/UIGlobalRankClanItem.h"

#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "social/KelpSocialController.h"
#include "social/clans/UIClanInfoPopup.h"
#include "social/ranking/RankRowParts.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr int RewardedPlaces = 5;
constexpr char RewardPack[] = "ClanTourReward";
constexpr char RewardPrefix[] = "+";

// Asked only once the level is known to be high enough. The default covers a status outside 1 to
// 3, and its text does not go through localization.
std::string DescriptionOf(int status)
{
    switch (status) {
    case 3: return Language::Get("clan.statusfull");
    case 2: return Language::Get("clan.statusclose");
    case 1: return Language::Get("clan.statusinviteonly");
    default: return "You can't join this clan";
    }
}

// Without a social controller or a known tag the player counts as having no clan.
bool PlayerIsInAClan()
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    return social && !social->MyClanTag().value_or("").empty();
}

} // namespace

ENGINE_TYPE(UIGlobalRankClanItem, Component);

void UIGlobalRankClanItem::Describe(TypeBuilder<UIGlobalRankClanItem>& type)
{
    ENGINE_FIELDS(type, _rankSr, _topThreeRank, clanRank, rank, clantag, clanname, clanlevel, leaguescore, clanbadgeBG,
                  clanbadgeIcon, clanbadgeCamp, giftRoot, Isize);
    ENGINE_METHODS(type, OnButtonClick, OnJoinClanButtonClick);
}

void UIGlobalRankClanItem::UpdateClanListItemUI(const ClanInfoS& clanInfoS, int j, bool isWithRewards)
{
    using RankRowParts::Write;
    // `j` counts from 0 and the rewarded places from 1, so entries 0 to 4 can show a gift.
    clanRank = j + 1;
    if (clanRank <= RewardedPlaces && isWithRewards)
        RankRowParts::ShowRewardGift(RewardPack, clanRank, RewardPrefix, giftRoot, Isize);
    _clanProfile = clanInfoS;
    RankRowParts::ShowRank(j, _rankSr, _topThreeRank, rank);
    Write(leaguescore, NumberTexts::Amount(clanInfoS.seasoncore));
    Write(clantag, clanInfoS.clantag);
    Write(clanname, clanInfoS.name);
    RankRowParts::ShowBadge(clanInfoS.badge, clanbadgeBG, clanbadgeIcon, clanbadgeCamp);
    Write(clanlevel, std::to_string(clanInfoS.level));
}

void UIGlobalRankClanItem::OnButtonClick()
{
    const Ref<GameController> game = GameController::Instance();
    const auto clanInfo = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId);
    if (!game || !clanInfo || !_clanProfile)
        return;
    // Read before the next call hides the HUD, since afterwards the former state could no longer
    // be told.
    const bool hudWasHidden = game->IsGameHudHided;
    game->HideGameUIHud();
    clanInfo->SetData(_clanProfile->clantag);
    // A HUD that was already hidden stays so after the popup closes. Only when this tap hid it
    // does the popup get the callback that shows it again.
    if (hudWasHidden)
        return clanInfo->OpenPopup();
    clanInfo->OpenPopup(UIClanInfoPopup::ShowTownHudOnceClosing(), false);
}

// Opens the clan's page for a player who already has a clan, or when the status is below 1 and the
// level suffices. With a required level of 30, a player at 25 gets the refusal even if the status
// is 0. A missing game controller counts as level 0.
void UIGlobalRankClanItem::OnJoinClanButtonClick()
{
    if (!_clanProfile)
        return;
    const Ref<GameController> game = GameController::Instance();
    const int highestLevel = game ? game->GetMaxMatch3Level() : 0;
    if (PlayerIsInAClan() || (_clanProfile->status < 1 && highestLevel >= _clanProfile->requiredlevel))
        return OnButtonClick();
    ShowRefusal();
}

// Reads the kept record without a check, so the caller must have made sure there is one. The level
// is tested before the status: a full clan that also asks for a higher level is refused with the
// level text.
void UIGlobalRankClanItem::ShowRefusal() const
{
    const Ref<GameController> game = GameController::Instance();
    const int highestLevel = game ? game->GetMaxMatch3Level() : 0;
    AlertPopupParameters parameters;
    parameters.TitleText = Language::Get("userprofile.CanNotJoinClanTitle");
    parameters.ShowButtonAccept = true;
    // The level that refused is the clan's own, which the player has to reach.
    parameters.DescriptionText = highestLevel < _clanProfile->requiredlevel
                                     ? Format(Language::Get("clan.statuspasslevel"), _clanProfile->requiredlevel)
                                     : DescriptionOf(_clanProfile->status);
    const auto alert = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    if (!alert)
        return;
    alert->SetData(parameters);
    alert->OpenPopup(nullptr);
}
