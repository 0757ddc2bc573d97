/*
 * Turns a clan's numeric status and required level into texts of the "Social" table and shows
 * refusals in an alert. Refusal only builds a text and ShowRefusal only displays one, so the
 * caller decides whether an alert opens at all.
 */
#include "social/clans/ClanStatus.h"

#include "content/localization/Language.h"
#include "engine/data/Format.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "social/records/SocialRecords.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/windows/UIMainController.h"

namespace ClanStatus {

std::string Text(int status)
{
    return Language::Get("clan.status_" + std::to_string(status), "Social");
}

std::string Refusal(const ClanInfoS& clan, int maxLevel)
{
    // The level is tested before the status: at highest level 10, a closed clan that asks for 20
    // reports the level, not that it is closed.
    if (maxLevel < clan.requiredlevel)
        return engine::Format(Language::Get("clan.statuspasslevel", "Social"), clan.requiredlevel);
    switch (clan.status) {
    case 1: return Language::Get("clan.statusinviteonly", "Social");
    case 2: return Language::Get("clan.statusclose", "Social");
    case 3: return Language::Get("clan.statusfull", "Social");
    // Zero and negative statuses refuse nothing, while 4 and above still give a text, so an
    // unfamiliar status counts as a refusal.
    default: return clan.status <= 0 ? std::string() : Language::Get("clan.statuscantjoin", "Social");
    }
}

namespace {

void Alert(const std::string& description)
{
    const auto alert = UIMainController::Instance()->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    // Without the window the message is dropped and the caller is not told.
    if (!alert)
        return;
    AlertPopupParameters parameters;
    parameters.TitleText = Language::Get("userprofile.CanNotJoinClanTitle", "Social");
    parameters.DescriptionText = description;
    parameters.ShowButtonAccept = true;
    alert->SetData(parameters);
    alert->OpenPopup([](PopupCallbackParameters) {});
}

} // namespace

void ShowRefusal(const std::string& description)
{
    Alert(description);
}

void ShowAlreadyInClan()
{
    const int level = GameController::Instance()->GameSettings()->ClanOpenMatch3Level;
    Alert(engine::Format(Language::Get("clan.alreadyhasclan", "Social"), level));
}

} // namespace ClanStatus
