/*
 * Sorts the server's answers to remote triggers and hands the star and clan tournament checks to
 * their handlers. Each handler stores the tournament's state in the social controller first and
 * only then updates the town's window, so an answer that comes without that window is still kept.
 */
#include "game/GameController.h"

#include "engine/data/Format.h"
#include "events/tournaments/UIEventClanTournament.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "game/screens/UIGameWindow.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// The server numbers a tournament's phases from 0 to this.
constexpr int LastPhase = 3;

/// What is wrong with the answer; null if nothing is.
const char* FaultOf(const RemoteTriggerResponse& response)
{
    // An Ok answer without data counts as a fault too, which is what lets the caller use the data
    // unchecked after a null result.
    switch (response.Status()) {
    case GameServerResponseStatus::Ok: return response.data ? nullptr : "WRONG";
    case GameServerResponseStatus::GameError: return "GameServerResponseStatus.GameError";
    case GameServerResponseStatus::TokenExpire: return "TokenExpire //todo relogin ";
    default: return "GameServerResponseStatus.default";
    }
}

void TakeStarCheck(const RemoteTriggerS& answer, KelpSocialController& social, Ref<UIGameWindow> screen)
{
    social.LastStarTourTagAndGroup = answer.tagstring;
    social.StarTournamentCountDownEndTime = answer.taglong;
    // Phases 0 to 3 all count as opening. Any other number, such as -1 or 4, leaves the earlier
    // state in place.
    if (answer.tagint >= 0 && answer.tagint <= LastPhase)
        social.StarTourEventState = SocialEventState::Opening;
    if (!screen)
        return;
    // The rank follows the last underscore: "a_7_12" gives 12, and a tail that is not a number
    // gives -1. Without an underscore, npos + 1 wraps to 0 and the whole tag is parsed.
    screen->starTourRank = TryParseInt(answer.tagstring.substr(answer.tagstring.rfind('_') + 1)).value_or(-1);
    screen->UpdateStarTourIcon(-1);
    if (const auto window =
            UIMainController::Instance()->GetWindow<UIEventStarTournament>(UIEventStarTournament::NameId))
        window->ResumeOpenClaim(answer.tagstring);
}

void TakeClanCheck(const RemoteTriggerS& answer, KelpSocialController& social, Ref<UIGameWindow> screen)
{
    social.LastClanTourTagAndGroup = answer.tagstring;
    social.ClanTournamentCountDownEndTime = answer.taglong;
    // Unlike the star tournament, phase 0 means None here; 1 to 3 mean Opening.
    if (answer.tagint >= 0 && answer.tagint <= LastPhase)
        social.ClanTourEventState = answer.tagint == 0 ? SocialEventState::None : SocialEventState::Opening;
    social.ClanTournamentEnrolledThisWeek = answer.tagbool;
    // This check is sent at start-up, and its answer may come before the town.
    if (!screen)
        return;
    screen->UpdateClanTourIcon();
    if (const auto window =
            UIMainController::Instance()->GetWindow<UIEventClanTournament>(UIEventClanTournament::NameId))
        window->ResumeOpenClaim(answer.tagstring);
    // A phase from 0 to 3 has just set None or Opening, so Finished can only be a state kept from
    // before.
    if (social.ClanTourEventState != SocialEventState::Finished)
        return;
    if (const auto popup =
            UIMainController::Instance()->GetWindow<UIEventClanTournament>(UIEventClanTournament::NameId)) {
        GameController::Instance()->HideGameUIHud();
        popup->SetData(social.ClanTourEventState);
        popup->OpenPopup([](const PopupCallbackParameters&) { GameController::Instance()->ShowGameUIHud(); }, false);
    }
}

} // namespace

void GameController::RemoteTriggerCallback(const RemoteTriggerResponse& response)
{
    if (const char* fault = FaultOf(response))
        return LogError("{}", fault);
    const RemoteTriggerS& answer = *response.data;
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    const auto kind = static_cast<RemoteTriggerType>(answer.triggertype);
    // A missing social controller ends in the same log line as an unknown trigger.
    if (social && kind == RemoteTriggerType::CheckStarTour)
        TakeStarCheck(answer, *social, GameUI);
    else if (social && kind == RemoteTriggerType::CheckClanTour)
        TakeClanCheck(answer, *social, GameUI);
    else
        Log("Nothing to do for the remote trigger {}", answer.triggertype);
}
