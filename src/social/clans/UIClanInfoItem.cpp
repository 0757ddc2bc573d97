/*
 * Fills the head of a clan's member list from a clan record and decides whether the player sees
 * the leave and edit buttons. The record is kept, because a later tap on edit checks the founder
 * against it before the clan popup takes over.
 */
#include "social/clans/UIClanInfoItem.h"

#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanStatus.h"
#include "social/clans/UIMyClanPopup.h"
#include "ui/windows/UIMainController.h"

namespace {

/// A clan that has never been placed in a clan tournament.
constexpr int NoRank = -1;

// Lets a layout leave out the optional texts: a missing one is skipped.
void Write(const Ref<engine::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

} // namespace

ENGINE_TYPE(UIClanInfoItem, Component);

void UIClanInfoItem::Describe(TypeBuilder<UIClanInfoItem>& type)
{
    ENGINE_REQUIRED(type, nameText, tagText, leaveButton, editButton);
    ENGINE_FIELDS(type, scoreText, levelText, descText, statusText, totalHelpsText, weeklyHelpsText, clanScoreText,
                  bestRankText, bestScoreText, memberText, locationText, clanPopup);
    ENGINE_METHODS(type, OnClickButtonModifyClan);
}

void UIClanInfoItem::UpdateClanInfoItemUI(const ClanInfoS& clan)
{
    leaveButton->SetActive(false);
    editButton->SetActive(false);
    _clanInfo = clan;
    Write(scoreText, "Score:" + NumberTexts::Amount(clan.seasoncore));
    Write(nameText, clan.name);
    Write(tagText, "#" + clan.clantag);
    Write(levelText, std::to_string(clan.level));
    Write(descText, clan.desc);
    Write(statusText, ClanStatus::Text(clan.status));
    Write(totalHelpsText, NumberTexts::Amount(clan.totalhelps));
    Write(weeklyHelpsText, NumberTexts::Amount(clan.weeklyhelps));
    Write(clanScoreText, NumberTexts::Amount(clan.score));
    // Without a rank both texts keep what they showed before.
    if (clan.bestctrank != NoRank) {
        Write(bestRankText, std::to_string(clan.bestctrank));
        Write(bestScoreText, NumberTexts::Amount(clan.bestctscore));
    }
    Write(memberText, Language::Get("clan.members", "Social") + NumberTexts::Amount(clan.member) + "/" +
                          std::to_string(UIMyClanPopup::MaxMembers));
    Write(locationText, Language::GetCountryFullName(clan.location));
    // Only a member can leave, and only the founder edit: another clan's page shows neither.
    const std::string me = UIMyClanPopup::MyProfileTag();
    // MyClanTag yields "" here for a player in no clan, so the test for an empty tag keeps such a
    // player from matching a record without a tag.
    const bool member = KelpSocialController::HasInstance() &&
                        KelpSocialController::Instance()->MyClanTag().value_or("") == clan.clantag &&
                        !clan.clantag.empty();
    leaveButton->SetActive(member);
    // The test of the player's own tag likewise keeps an unknown player from matching a record
    // without a founder.
    editButton->SetActive(member && !me.empty() && clan.foundertag == me);
}

void UIClanInfoItem::OnClickButtonModifyClan()
{
    // A tap before any record has been shown does nothing.
    if (!_clanInfo || _clanInfo->foundertag != UIMyClanPopup::MyProfileTag())
        return;
    // Falls back to the registered window when the layout sets no popup.
    const Ref<UIMyClanPopup> popup =
        clanPopup ? clanPopup : UIMainController::Instance()->GetWindow<UIMyClanPopup>(UIMyClanPopup::NameId);
    if (popup)
        popup->OnClickModifyClan();
}
