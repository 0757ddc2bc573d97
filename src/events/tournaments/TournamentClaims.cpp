#include "events/tournaments/TournamentClaims.h"

#include "core/InvokeHelper.h"
#include "engine/data/Format.h"
#include "engine/routines/Routine.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "server/GameServer.h"

using namespace engine;

namespace TournamentClaims {

namespace {

/// How many paid tournaments the save remembers; older ones can no longer be claimed.
constexpr size_t KeptPaid = 8;
/// How long a claim whose session expired waits for the new login before it is sent once more.
constexpr float LoginWaitSeconds = 30, LoginPollSeconds = 0.5f;

ProgressData& Progress()
{
    return GameController::GetProgress();
}

void Save()
{
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll();
}

void Forget(int kind, const std::string& tournament)
{
    std::erase_if(Progress().OpenTourClaims, [&](const ProgressData::TourClaim& claim) {
        return claim.kind == kind && (tournament.empty() || claim.tournament == tournament);
    });
}

void SendOnce(RemoteTriggerType kind, const std::string& tournament, Answer answer, bool mayLogIn);

/// Logs in again, or waits for the login that another request has started, and sends the claim once more.
Routine SendAfterLogin(RemoteTriggerType kind, std::string tournament, Answer answer)
{
    GameServer& server = GameServer::Instance();
    const std::string expired = server.GetCurrentSessionId();
    InvokeHelper::Invoke(server.TryReLoginCorotine());
    for (float waited = 0; waited < LoginWaitSeconds; waited += LoginPollSeconds) {
        co_await Seconds(LoginPollSeconds);
        if (server.IsOnline() && server.GetCurrentSessionId() != expired)
            break;
    }
    SendOnce(kind, tournament, std::move(answer), false);
}

void SendOnce(RemoteTriggerType kind, const std::string& tournament, Answer answer, bool mayLogIn)
{
    const auto onAnswer = [=](const RemoteTriggerResponse& response) {
        if (response.Status() != GameServerResponseStatus::TokenExpire || !mayLogIn) {
            if (answer)
                answer(response);
            return;
        }
        Log("{} claim: the session has expired, the claim follows a new login", tournament);
        InvokeHelper::Invoke(SendAfterLogin(kind, tournament, answer));
    };
    if (!GameServer::Instance().ClaimTournament(kind, tournament, onAnswer))
        Log("{} claim: not logged in", tournament);
}

} // namespace

std::string TournamentOf(const std::string& tag)
{
    return tag.substr(0, tag.find('_'));
}

bool Send(RemoteTriggerType kind, const std::string& tournament, int place, Answer answer)
{
    // A claim of a tournament that no check has named yet is sent as it stands; the server claims its current one.
    if (!tournament.empty() && !IsPaid(tournament)) {
        Forget(static_cast<int>(kind), tournament);
        Progress().OpenTourClaims.push_back({static_cast<int>(kind), tournament, place});
        Save();
    }
    if (!GameServer::Instance().IsOnline()) {
        Log("{} claim: offline", tournament);
        return false;
    }
    SendOnce(kind, tournament, std::move(answer), true);
    return true;
}

Settled Settle(RemoteTriggerType kind, const RemoteTriggerResponse& response)
{
    if (response.Status() != GameServerResponseStatus::Ok || !response.data ||
        static_cast<RemoteTriggerType>(response.data->triggertype) != kind)
        return {};
    const RemoteTriggerS& answer = *response.data;
    if (!answer.tagbool) {
        // A claim that the server refuses was never granted, so nothing is lost by letting it go.
        Forget(static_cast<int>(kind), {});
        return {Outcome::Refused};
    }
    const std::string tournament = TournamentOf(answer.tagstring);
    const int place = static_cast<int>(answer.taglong) + 1;
    Log("{} claim: place {}{}", tournament, place, answer.tagrepeat ? ", granted before" : "");
    if (IsPaid(tournament)) {
        Forget(static_cast<int>(kind), tournament);
        return {Outcome::PaidAlready, tournament, place};
    }
    return {Outcome::Pay, tournament, place};
}

bool IsPaid(const std::string& tournament)
{
    return !tournament.empty() &&
           std::ranges::find(Progress().PaidTourClaims, tournament) != Progress().PaidTourClaims.end();
}

void MarkPaid(const std::string& tournament)
{
    std::erase_if(Progress().OpenTourClaims,
                  [&](const ProgressData::TourClaim& claim) { return claim.tournament == tournament; });
    std::vector<std::string>& paid = Progress().PaidTourClaims;
    if (!tournament.empty() && std::ranges::find(paid, tournament) == paid.end())
        paid.push_back(tournament);
    if (paid.size() > KeptPaid)
        paid.erase(paid.begin(), paid.end() - KeptPaid);
}

void MarkPaidAndSave(const std::string& tournament)
{
    MarkPaid(tournament);
    Save();
}

std::optional<ProgressData::TourClaim> Open(RemoteTriggerType kind)
{
    for (const ProgressData::TourClaim& claim : Progress().OpenTourClaims)
        if (claim.kind == static_cast<int>(kind) && !IsPaid(claim.tournament))
            return claim;
    return std::nullopt;
}

} // namespace TournamentClaims
